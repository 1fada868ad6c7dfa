/*
 * Reads the five body colors out of a page's bytes and writes changed ones back. Read sniffs the
 * encoding, decodes the bytes to text, lets HtmlBody find the attributes and lays their parsed
 * values over a browser's defaults. Rewritten calls Read first and goes on only if that succeeds
 * and finds a body tag. It then decodes the page again, collects splices at text offsets, maps
 * those to byte offsets and copies the old bytes around the new pieces.
 */
#include "pagecolors.h"

#include "bodytag.h"
#include "pastedcolors.h"

#include "html/attributevalue.h"
#include "html/htmlbody.h"
#include "html/pageencoding.h"
#include "html/pagetext.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace plix {

namespace {

// What the HTML standard's rendering gives a page's body: a white canvas, black text, the
// three link colors of its user agent style sheet.
constexpr BodyColors kBrowserDefaults = {{
    {255, 255, 255},
    {0, 0, 0},
    {0x00, 0x00, 0xEE},
    {0x55, 0x1A, 0x8B},
    {0xFF, 0x00, 0x00},
}};

// LOWER must already be in lower case: only TEXT is folded, and only its ASCII letters.
bool EqualsFolded(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != lower[i])
            return false;
    }
    return true;
}

// A value the rules for parsing a legacy color value fail on, so that the browser keeps its own
// color: the empty text, and "transparent".
bool IgnoredByBrowsers(std::string_view raw) {
    // Decoding comes first, so a value spelled with character references is compared as the text
    // it stands for.
    const std::string decoded = DecodedAttributeValue(raw);
    return decoded.empty() || EqualsFolded(decoded, "transparent");
}

// A page that declares itself XHTML before its body: an XML declaration, or the XHTML namespace.
bool DeclaresXhtml(std::string_view before) {
    return before.find("<?xml") != std::string_view::npos ||
           before.find("http://www.w3.org/1999/xhtml") != std::string_view::npos;
}

std::string HashColor(const Rgb& rgb) {
    return "#" + StartHx(rgb.red) + StartHx(rgb.green) + StartHx(rgb.blue);
}

// Offsets count in the decoded text, so they must be mapped to bytes before the page is cut. A
// length of 0 inserts without removing anything.
struct Splice {
    std::size_t at;     // in the text
    std::size_t length; // of text replaced
    std::string ascii;
};

} // namespace

BodyColors PageColors::BrowserDefaults() {
    return kBrowserDefaults;
}

PageReading PageColors::Read(std::string_view bytes) {
    const PageEncoding encoding = PageEncoding::Sniff(bytes);
    PageReading reading;
    reading.encoding = encoding.name;
    reading.colors = kBrowserDefaults;
    if (encoding.form == PageEncoding::Form::Refused) {
        reading.outcome = PageReading::Outcome::RefusedEncoding;
        return reading;
    }
    const PageText text(bytes, encoding);
    const BodyAttributes body = HtmlBody::Read(text.Text());
    reading.hasBodyTag = body.fromTag;
    for (int group = 0; group < kGroupCount; ++group) {
        const std::optional<std::string_view>& value = body.colors[group];
        // The default set above stays for a missing or ignored value.
        if (!value || IgnoredByBrowsers(*value))
            continue;
        const std::optional<Rgb> color = ParseAttributeColor(*value);
        // The first unreadable value ends the reading, so colors then holds the groups before it
        // and defaults from it onward.
        if (!color) {
            reading.outcome = PageReading::Outcome::RefusedColor;
            reading.refusedGroup = group;
            return reading;
        }
        reading.colors[group] = *color;
    }
    return reading;
}

PageRewrite PageColors::Rewritten(std::string_view bytes, const BodyColors& colors, bool xhtml) {
    PageRewrite rewrite;
    rewrite.reading = Read(bytes);
    if (rewrite.reading.outcome != PageReading::Outcome::Read) {
        rewrite.outcome = PageRewrite::Outcome::Refused;
        return rewrite;
    }
    if (!rewrite.reading.hasBodyTag) {
        rewrite.outcome = PageRewrite::Outcome::NoBodyTag;
        return rewrite;
    }
    const PageEncoding encoding = PageEncoding::Sniff(bytes);
    // Must outlive the splicing below: the views in body point into this text, and offsetOf
    // subtracts pointers, which works only within one buffer.
    const PageText text(bytes, encoding);
    const std::string_view page = text.Text();
    const BodyAttributes body = HtmlBody::Read(page);
    const auto offsetOf = [&](std::string_view part) {
        return static_cast<std::size_t>(part.data() - page.data());
    };
    const std::size_t tagNameEnd = offsetOf(body.firstTagName) + body.firstTagName.size();
    const bool quoteAdded =
        xhtml || body.firstTagQuoted || DeclaresXhtml(page.substr(0, tagNameEnd));

    std::vector<Splice> splices;
    for (int group = 0; group < kGroupCount; ++group) {
        // The comparison is with the color shown, not with the attribute: asking for white on a
        // page without bgcolor writes nothing.
        if (colors[group] == rewrite.reading.colors[group])
            continue;
        const std::string color = HashColor(colors[group]);
        const std::optional<std::string_view>& value = body.colors[group];
        if (!value) {
            const std::string name(kColorGroups[group].attribute);
            splices.push_back(
                {tagNameEnd, 0,
                 quoteAdded ? " " + name + "=\"" + color + "\"" : " " + name + "=" + color});
        } else if (value->data()) {
            // Only the value itself is replaced, so any quotes around it stay.
            splices.push_back({offsetOf(*value), value->size(), color});
        } else {
            // Written straight after the name, an unquoted value would take in a "/" after it.
            const std::string_view name = body.names[group];
            const std::size_t end = offsetOf(name) + name.size();
            const bool slashNext = end < page.size() && page[end] == '/';
            splices.push_back({end, 0, slashNext ? "=\"" + color + "\"" : "=" + color});
        }
    }
    // Added attributes share the offset tagNameEnd, and a stable sort keeps them in group order,
    // bgcolor before text. The copy loop below needs ascending offsets.
    std::stable_sort(splices.begin(), splices.end(),
                     [](const Splice& a, const Splice& b) { return a.at < b.at; });

    std::vector<std::size_t> offsets;
    for (const Splice& splice : splices) {
        offsets.push_back(splice.at);
        offsets.push_back(splice.at + splice.length);
    }
    std::vector<std::size_t> sorted = offsets;
    std::sort(sorted.begin(), sorted.end());
    const std::vector<std::size_t> sortedBytes = text.ByteOffsets(sorted);
    // Looks up an offset gathered above, so the search finds an equal entry. Repeated offsets, as
    // a splice of length 0 gives, resolve to the first of them.
    const auto byteOffset = [&](std::size_t offset) {
        const auto found = std::lower_bound(sorted.begin(), sorted.end(), offset);
        return sortedBytes[static_cast<std::size_t>(found - sorted.begin())];
    };

    std::string& out = rewrite.bytes;
    // Room for a guess of 32 bytes a splice; the string still grows where that falls short.
    out.reserve(bytes.size() + splices.size() * 32);
    std::size_t copied = 0;
    // In a one-byte encoding, changing the value in "<body text=#000000>" gives a splice at 11 of
    // length 7: bytes 0 to 10 are copied, the new color is added, and copying resumes at 18 with
    // ">".
    for (const Splice& splice : splices) {
        const std::size_t begin = byteOffset(splice.at);
        const std::size_t end = byteOffset(splice.at + splice.length);
        out.append(bytes.substr(copied, begin - copied));
        out += text.Encoded(splice.ascii);
        copied = end;
    }
    // With no splices this copies the whole page unchanged.
    out.append(bytes.substr(copied));
    return rewrite;
}

} // namespace plix
