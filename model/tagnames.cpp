/*
 * Gives each distinct tag name a small number, the same one whenever the name comes back. The
 * constructor loads the known names first, so their ids equal their places in the list; Id folds a
 * name, looks it up and adds it if it is new. Names sit in names_ by id, while slots_ is an
 * open-addressing hash table that points into it. Insert keeps that table at most half full by
 * calling Grow, and entries are not removed.
 */
#include "tagnames.h"

#include <array>
#include <utility>

namespace plix {

namespace {

// The order is part of the contract: a name's index becomes its TagName value, so this list and
// the enum must change together. Names must be written as Id folds them, in lower case, or no
// lookup would match.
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

// With too few names the array's tail would be filled with empty views, so checking the last one
// catches a missing entry.
static_assert(!kKnownNames.back().empty(), "a name for every known tag");

constexpr std::uint64_t kHashStart = 14695981039346656037ull;

// The cast keeps bytes from 0x80 up from being sign-extended where char is signed. The unsigned
// product wraps by definition.
constexpr std::uint64_t HashStep(std::uint64_t hash, char c) {
    return (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
}

std::uint64_t Hash(std::string_view folded) {
    std::uint64_t hash = kHashStart;
    for (char c : folded)
        hash = HashStep(hash, c);
    return hash;
}

} // namespace

TagNames::TagNames() {
    // Must come before the inserts, which index by size minus one. The size has to be a power of
    // two for that mask to work; 512 slots hold 256 names before the table grows.
    slots_.resize(512);
    for (std::string_view name : kKnownNames)
        Insert(std::string(name), Hash(name));
}

TagName TagNames::Id(std::string_view name) {
    // Most names need no folding: they are hashed and compared where they stand.
    std::string_view folded = name;
    for (char c : name) {
        // One capital or NUL is enough to rebuild the whole name from its start in folded_, a
        // buffer reused between calls. "BoDy" becomes "body", and a NUL becomes U+FFFD in UTF-8.
        if ((c >= 'A' && c <= 'Z') || c == '\0') {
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
    // Linear probing, wrapping at the end. It stops because at least half the slots are free, and
    // a free slot proves the name is absent.
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (!slot.used)
            break;
        // Comparing hashes first spares most string comparisons; the name itself settles a
        // collision.
        if (slot.hash == hash && names_[slot.id] == folded)
            return static_cast<TagName>(slot.id);
    }
    // A new name gets the next id, at or above KnownCount, so the result need not be a named
    // enumerator.
    return static_cast<TagName>(Insert(std::string(folded), hash));
}

// Does not look for duplicates: the caller must know the name is new, or it would get a second id.
std::uint32_t TagNames::Insert(std::string name, std::uint64_t hash) {
    // Growing comes before the mask is taken, since it changes the table's size. The 257th name
    // makes 514 > 512 and doubles the table to 1024.
    if ((names_.size() + 1) * 2 > slots_.size())
        Grow();
    const auto id = static_cast<std::uint32_t>(names_.size());
    names_.push_back(std::move(name));
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i].used)
        i = (i + 1) & mask;
    slots_[i] = {hash, id, true};
    return id;
}

// Only slots move; names_ and the ids stay as they are, so ids already handed out remain valid.
void TagNames::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.size() * 2, Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (!slot.used)
            continue;
        // The stored hash is reused, so no name is hashed again. The wider mask can send it to a
        // different slot, which is why entries are placed anew rather than copied across.
        std::size_t i = slot.hash & mask;
        while (slots_[i].used)
            i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

} // namespace plix
