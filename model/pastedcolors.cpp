/*
 * Turns text into colors at three levels. ParseHexDigits reads bare digits, ParseAttributeColor
 * decodes and trims an attribute's value before choosing a form, and ParsePastedColors tries the
 * whole text as one "#" color, then as a page whose body attributes go through
 * ParseAttributeColor. A failure comes back as an empty optional or as Kind::None.
 */
#include "pastedcolors.h"
#include "html/blanks.h"

#include "html/attributevalue.h"
#include "html/htmlbody.h"

#include <cstddef>
#include <string>

namespace plix {

namespace {

// Body colors and color groups are matched by index alone, so a reordering of the groups has to
// stop the build.
static_assert(kColorGroups[0].attribute == "bgcolor" && kColorGroups[1].attribute == "text" &&
                  kColorGroups[2].attribute == "link" && kColorGroups[3].attribute == "vlink" &&
                  kColorGroups[4].attribute == "alink",
              "the body's colors come in the order of the groups");

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// True for empty text, so callers check the length first.
bool AllHex(std::string_view digits) {
    for (char c : digits)
        if (HexValue(c) < 0)
            return false;
    return true;
}

} // namespace

// The forms where the rules for parsing a legacy color value read every digit as written. Three
// digits without "#" fall through those rules to one digit per component.
std::optional<Rgb> ParseAttributeColor(std::string_view raw) {
    // Decoded before trimming, so blanks written as character references are cut too. The views
    // below point into this string.
    const std::string decoded = DecodedAttributeValue(raw);
    std::string_view value = Trimmed(decoded);
    if (value.size() == 4 && value.front() == '#')
        return ParseHexDigits(value.substr(1));
    if (value.size() == 7 && value.front() == '#')
        value.remove_prefix(1);
    if (value.size() == 6)
        return ParseHexDigits(value);
    // "abc" gives 10, 11, 12 here, while "#abc" gives 170, 187, 204 through ParseHexDigits.
    if (value.size() == 3 && AllHex(value))
        return Rgb{static_cast<Component>(HexValue(value[0])),
                   static_cast<Component>(HexValue(value[1])),
                   static_cast<Component>(HexValue(value[2]))};
    return std::nullopt;
}

std::optional<Rgb> ParseHexDigits(std::string_view digits) {
    if ((digits.size() != 3 && digits.size() != 6) || !AllHex(digits))
        return std::nullopt;
    // One or two digits per component: in "1e90ff" the first pair gives 1 * 16 + 14 = 30.
    const std::size_t width = digits.size() / 3;
    std::array<Component, kComponentCount> components{};
    for (int component = 0; component < kComponentCount; ++component) {
        int value = 0;
        for (std::size_t i = 0; i < width; ++i)
            value = value * 16 + HexValue(digits[component * width + i]);
        // "#abc" stands for "#aabbcc".
        if (width == 1)
            value *= 17;
        // Fits a byte: the largest values are 15 * 17 and 15 * 16 + 15, both 255.
        components[component] = static_cast<Component>(value);
    }
    return Rgb{components[0], components[1], components[2]};
}

PastedColors ParsePastedColors(std::string_view text) {
    PastedColors pasted;
    const std::string_view lone = Trimmed(text);
    // Digits without "#" are not taken as a lone color; they go on to the page reading, as does a
    // "#" followed by anything else.
    if (!lone.empty() && lone.front() == '#') {
        if (const std::optional<Rgb> color = ParseHexDigits(lone.substr(1))) {
            pasted.kind = PastedColors::Kind::OneColor;
            pasted.color = *color;
            return pasted;
        }
    }

    const BodyAttributes body = HtmlBody::Read(text);
    if (!body.fromTag)
        return pasted;
    // Kept apart from the result until every value has parsed, so a refusal returns no partial
    // colors.
    std::array<std::optional<Rgb>, kGroupCount> groups;
    for (int group = 0; group < kGroupCount; ++group) {
        if (!body.colors[group])
            continue;
        groups[group] = ParseAttributeColor(*body.colors[group]);
        if (!groups[group])
            return pasted;
    }
    // A body tag that names no colors also ends here, with all groups empty.
    pasted.kind = PastedColors::Kind::BodyTag;
    pasted.groups = groups;
    return pasted;
}

} // namespace plix
