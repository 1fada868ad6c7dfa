/*
 * Turns tag names into consecutive ids, so that names can be compared as numbers. The constructor
 * enters the known names first, and Id() then looks a name up and enters it if it is new. Two
 * tables with linear probing lead to the ids: one keyed by the packed bytes of short names, the
 * other by a hash of the folded name. Insert() enters a name in the second table always and in the
 * first where it fits. Both stay at most half full and nothing is removed, so an empty slot ends a
 * search.
 */
#include "tagnames.h"

#include <algorithm>
#include <array>
#include <utility>

namespace plix {

namespace {

// The order must be that of TagName, because a name's position here becomes its id: "a" is 0, as
// TagName::A is.
constexpr std::array<std::string_view, static_cast<std::size_t>(TagName::KnownCount)> kKnownNames =
    {
        "a",
        "address",
        "annotation-xml",
        "applet",
        "area",
        "article",
        "aside",
        "b",
        "base",
        "basefont",
        "bgsound",
        "big",
        "blockquote",
        "body",
        "br",
        "button",
        "caption",
        "center",
        "code",
        "col",
        "colgroup",
        "dd",
        "desc",
        "details",
        "dialog",
        "dir",
        "div",
        "dl",
        "dt",
        "em",
        "embed",
        "fieldset",
        "figcaption",
        "figure",
        "font",
        "footer",
        "foreignobject",
        "form",
        "frame",
        "frameset",
        "h1",
        "h2",
        "h3",
        "h4",
        "h5",
        "h6",
        "head",
        "header",
        "hgroup",
        "hr",
        "html",
        "i",
        "iframe",
        "image",
        "img",
        "input",
        "keygen",
        "li",
        "link",
        "listing",
        "main",
        "malignmark",
        "marquee",
        "math",
        "menu",
        "meta",
        "mglyph",
        "mi",
        "mn",
        "mo",
        "ms",
        "mtext",
        "nav",
        "nobr",
        "noembed",
        "noframes",
        "noscript",
        "object",
        "ol",
        "optgroup",
        "option",
        "p",
        "param",
        "plaintext",
        "pre",
        "rb",
        "rp",
        "rt",
        "rtc",
        "ruby",
        "s",
        "script",
        "search",
        "section",
        "select",
        "small",
        "source",
        "span",
        "strike",
        "strong",
        "style",
        "sub",
        "summary",
        "sup",
        "svg",
        "table",
        "tbody",
        "td",
        "template",
        "textarea",
        "tfoot",
        "th",
        "thead",
        "title",
        "tr",
        "track",
        "tt",
        "u",
        "ul",
        "var",
        "wbr",
        "xmp",
};

// Too few names would leave empty views at the end of the array, which this catches. It does not
// check the order.
static_assert(!kKnownNames.back().empty(), "a name for every known tag");

constexpr std::uint64_t kHashStart = 14695981039346656037ull;

constexpr std::uint64_t HashStep(std::uint64_t hash, char c) {
    // The cast keeps bytes from 0x80 on from being sign-extended into the upper bits of the hash.
    return (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
}

// Expects a name already folded: "BR" and "br" hash differently.
std::uint64_t Hash(std::string_view folded) {
    std::uint64_t hash = kHashStart;
    for (char c : folded)
        hash = HashStep(hash, c);
    return hash;
}

// The folded name as one number, for names of one to eight characters without a NUL; else 0.
std::uint64_t ShortKey(std::string_view name) {
    if (name.empty() || name.size() > 8)
        return 0;
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '\0')
            return 0;
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        // The first character takes the lowest byte: "BR" gives 0x62 | 0x72 << 8 = 0x7262. As no
        // byte of a name is zero, names of different lengths never share a key.
        key |= std::uint64_t{static_cast<unsigned char>(c)} << (8 * i);
    }
    return key;
}

// The low bits of the product depend only on the first characters, so the index is taken from bit
// 32 up. With 256 slots those are bits 32 to 39, which the first five characters can affect.
std::size_t ShortHash(std::uint64_t key, std::size_t mask) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

} // namespace

std::string_view TagNames::KnownName(TagName id) {
    const auto index = static_cast<std::size_t>(id);
    // Ids given to names met in a page, and KnownCount itself, yield an empty view.
    return index < kKnownNames.size() ? kKnownNames[index] : std::string_view();
}

TagNames::TagNames() {
    // Both sizes must be powers of two, since size - 1 serves as the mask that wraps a probe
    // around.
    slots_.resize(512);
    shortSlots_.resize(256);
    for (std::string_view name : kKnownNames)
        Insert(std::string(name), Hash(name));
}

TagName TagNames::Id(std::string_view name) {
    // Equal keys mean equal folded names, so a hit here needs no string comparison. A key of 0
    // must skip this table, where 0 marks an empty slot.
    if (const std::uint64_t key = ShortKey(name)) {
        const std::size_t mask = shortSlots_.size() - 1;
        for (std::size_t i = ShortHash(key, mask);; i = (i + 1) & mask) {
            const ShortSlot& slot = shortSlots_[i];
            if (slot.key == key)
                return static_cast<TagName>(slot.id);
            if (slot.key == 0)
                break;
        }
    }
    // Most names need no folding: they are hashed and compared where they stand.
    std::string_view folded = name;
    for (char c : name) {
        if ((c >= 'A' && c <= 'Z') || c == '\0') {
            // Folding starts again from the first character, into a buffer kept between calls to
            // save allocations.
            folded_.clear();
            for (char d : name) {
                if (d >= 'A' && d <= 'Z')
                    folded_ += static_cast<char>(d - 'A' + 'a');
                else if (d == '\0')
                    folded_ += "\xEF\xBF\xBD";
                else
                    folded_ += d;
            }
            folded = folded_;
            break;
        }
    }
    const std::uint64_t hash = Hash(folded);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (!slot.used)
            break;
        // The string comparison settles the case of two names with the same hash.
        if (slot.hash == hash && names_[slot.id] == folded)
            return static_cast<TagName>(slot.id);
    }
    return static_cast<TagName>(Insert(std::string(folded), hash));
}

void TagNames::InsertShort(std::uint64_t key, std::uint32_t id) {
    // At 256 slots the 129th key doubles the table. The recursive calls below refill one that is
    // twice as large, so they do not grow it again.
    if ((shortCount_ + 1) * 2 > shortSlots_.size()) {
        std::vector<ShortSlot> old = std::move(shortSlots_);
        shortSlots_.assign(std::max<std::size_t>(64, old.size() * 2), ShortSlot{});
        shortCount_ = 0;
        for (const ShortSlot& slot : old)
            if (slot.key != 0)
                InsertShort(slot.key, slot.id);
    }
    const std::size_t mask = shortSlots_.size() - 1;
    std::size_t i = ShortHash(key, mask);
    while (shortSlots_[i].key != 0)
        i = (i + 1) & mask;
    shortSlots_[i] = {key, id};
    ++shortCount_;
}

std::uint32_t TagNames::Insert(std::string name, std::uint64_t hash) {
    // Growing comes first, because the slot index below depends on the table's final size.
    if ((names_.size() + 1) * 2 > slots_.size())
        Grow();
    const auto id = static_cast<std::uint32_t>(names_.size());
    // The key must be taken before the name is moved from.
    if (const std::uint64_t key = ShortKey(name))
        InsertShort(key, id);
    // This may move the stored strings, so a view from Name() should not be held across the entry
    // of a new name.
    names_.push_back(std::move(name));
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i].used)
        i = (i + 1) & mask;
    slots_[i] = {hash, id, true};
    return id;
}

void TagNames::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.size() * 2, Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (!slot.used)
            continue;
        // Each slot keeps its full hash, so names need not be hashed again. Their places change
        // because the wider mask takes in one more bit.
        std::size_t i = slot.hash & mask;
        while (slots_[i].used)
            i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

} // namespace plix
