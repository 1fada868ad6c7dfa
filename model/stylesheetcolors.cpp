#include "stylesheetcolors.h"

#include "html/blanks.h"
#include "pastedcolors.h"

#include <string>

namespace plix {

namespace {

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lowered;
}

// The text with every comment replaced by a blank, as CSS reads a comment; one never closed
// runs to the end.
std::string WithoutComments(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (text.compare(at, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", at + 2);
            out += ' ';
            if (end == std::string_view::npos)
                break;
            at = end + 2;
            continue;
        }
        out += text[at++];
    }
    return out;
}

// Blanks collapsed to one and cut at both ends, letters lowered: "A:Link" and "a:link" are one
// selector, as CSS's element and pseudo-class names ignore case.
std::string Folded(std::string_view text) {
    std::string folded;
    bool blank = false;
    for (const char c : text) {
        if (IsBlank(c)) {
            blank = !folded.empty();
            continue;
        }
        if (blank)
            folded += ' ';
        blank = false;
        folded += c;
    }
    return Lowered(folded);
}

// Which group a selector's color declarations set: the body's two, or one link's.
enum class Target { None, Body, Link, Visited, Active };

Target TargetOf(const std::string& selector) {
    if (selector == "body")
        return Target::Body;
    if (selector == "a:link")
        return Target::Link;
    if (selector == "a:visited")
        return Target::Visited;
    if (selector == "a:active")
        return Target::Active;
    return Target::None;
}

// Where the block opened at OPEN closes, blocks inside it (an @media rule's) passed over.
std::size_t MatchingClose(std::string_view text, std::size_t open) {
    int depth = 0;
    for (std::size_t at = open; at < text.size(); ++at) {
        if (text[at] == '{')
            ++depth;
        else if (text[at] == '}' && --depth == 0)
            return at;
    }
    return std::string_view::npos;
}

} // namespace

std::optional<std::array<std::optional<Rgb>, kGroupCount>>
ParseStyleSheetColors(std::string_view text) {
    const std::string sheet = WithoutComments(text);
    // The values as written, the last of each group's declarations.
    std::array<std::optional<std::string_view>, kGroupCount> values;
    const std::string_view rest(sheet);
    std::size_t at = 0;
    while (at < rest.size()) {
        const std::size_t open = rest.find('{', at);
        const std::string_view prelude =
            Trimmed(rest.substr(at, open == std::string_view::npos ? open : open - at));
        // An at-rule with no block of its own (@import, @charset) ends at its semicolon.
        if (!prelude.empty() && prelude.front() == '@' &&
            prelude.find(';') != std::string_view::npos) {
            at = rest.find(';', at) + 1;
            continue;
        }
        if (open == std::string_view::npos) {
            // Only blanks may follow the last rule.
            if (!prelude.empty())
                return std::nullopt;
            break;
        }
        const std::size_t close = MatchingClose(rest, open);
        if (close == std::string_view::npos)
            return std::nullopt;
        const std::string_view selectors = prelude;
        const std::string_view block = rest.substr(open + 1, close - open - 1);
        at = close + 1;
        // A stray closing brace is no style sheet; rules inside an at-rule's block apply only
        // where its condition holds, which a paste cannot know, so they are passed over.
        if (selectors.find('}') != std::string_view::npos)
            return std::nullopt;
        if (!selectors.empty() && selectors.front() == '@')
            continue;
        for (std::size_t from = 0; from <= selectors.size();) {
            std::size_t comma = selectors.find(',', from);
            if (comma == std::string_view::npos)
                comma = selectors.size();
            const Target target = TargetOf(Folded(selectors.substr(from, comma - from)));
            from = comma + 1;
            if (target == Target::None)
                continue;
            for (std::size_t d = 0; d < block.size();) {
                std::size_t semicolon = block.find(';', d);
                if (semicolon == std::string_view::npos)
                    semicolon = block.size();
                const std::string_view declaration = block.substr(d, semicolon - d);
                d = semicolon + 1;
                const std::size_t colon = declaration.find(':');
                if (colon == std::string_view::npos)
                    continue;
                const std::string property = Folded(declaration.substr(0, colon));
                const std::string_view value = Trimmed(declaration.substr(colon + 1));
                if (target == Target::Body &&
                    (property == "background-color" || property == "background"))
                    values[0] = value;
                else if (property == "color")
                    values[target == Target::Body      ? 1
                           : target == Target::Link    ? 2
                           : target == Target::Visited ? 3
                                                       : 4] = value;
            }
        }
    }
    std::array<std::optional<Rgb>, kGroupCount> colors;
    bool any = false;
    for (int group = 0; group < kGroupCount; ++group) {
        if (!values[group])
            continue;
        const std::string_view value = *values[group];
        if (value.empty() || value.front() != '#')
            return std::nullopt;
        colors[group] = ParseHexDigits(value.substr(1));
        if (!colors[group])
            return std::nullopt;
        any = true;
    }
    if (!any)
        return std::nullopt;
    return colors;
}

} // namespace plix
