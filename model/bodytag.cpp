#include "bodytag.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <iterator>

namespace plix {

namespace {

// Hexadecimal text of the value as the 16-bit word it is held in: no leading zeros, no prefix.
std::string HexText(Component value) {
    char digits[4];
    const auto end =
        std::to_chars(std::begin(digits), std::end(digits), static_cast<std::uint16_t>(value), 16)
            .ptr;
    std::string text(std::begin(digits), end);
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

std::string StartHx(Component con) {
    std::string text = HexText(con);
    // The padding is decided by the length of the text, never by the value, and nothing is cut.
    if (text.size() == 1)
        text.insert(text.begin(), '0');
    return text;
}

std::string BuildBodyTag(const BodyColors& colors) {
    std::string tag;
    tag.reserve(83);
    tag += "<body ";
    for (int group = 0; group < kGroupCount; ++group) {
        if (group != 0)
            tag += ' ';
        tag += kColorGroups[group].attribute;
        tag += "=#";
        for (int component = 0; component < kComponentCount; ++component)
            tag += StartHx(colors[group][component]);
    }
    tag += '>';
    tag += "</body>";
    return tag;
}

} // namespace plix
