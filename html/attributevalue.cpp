#include "attributevalue.h"

#include "namedreferences.h"
#include "utf8.h"

#include <array>
#include <cstdint>
#include <utility>

namespace plix {

namespace {

// What the standard puts in place of the C1 controls a numeric reference names: the
// characters windows-1252 has there.
constexpr std::array<char32_t, 32> kC1Replacements = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char32_t kReplacement = 0xFFFD;

bool IsAsciiAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int DigitValue(char c, bool hex) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (hex && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A numeric reference from just past "&#": how many characters it takes, or 0 if it has no
// digits and so is no reference.
std::size_t ReadNumericReference(std::string_view text, std::string& out) {
    std::size_t at = 0;
    const bool hex = at < text.size() && (text[at] == 'x' || text[at] == 'X');
    if (hex)
        ++at;
    const std::size_t digits = at;
    std::uint32_t value = 0;
    for (int digit; at < text.size() && (digit = DigitValue(text[at], hex)) >= 0; ++at) {
        // Past U+10FFFF every number reads alike.
        value =
            value > 0x10FFFF ? value : value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
    }
    if (at == digits)
        return 0;
    if (at < text.size() && text[at] == ';')
        ++at;
    char32_t c = value;
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        c = kReplacement;
    else if (value >= 0x80 && value <= 0x9F)
        c = kC1Replacements[value - 0x80];
    AppendUtf8(out, c);
    return at;
}

} // namespace

std::string DecodedAttributeValue(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '\r') {
            out += '\n';
            if (i + 1 < raw.size() && raw[i + 1] == '\n')
                ++i;
        } else if (c == '\0') {
            AppendUtf8(out, kReplacement);
        } else if (c == '&' && i + 1 < raw.size() && raw[i + 1] == '#') {
            const std::size_t taken = ReadNumericReference(raw.substr(i + 2), out);
            if (taken == 0)
                out += c;
            else
                i += 1 + taken;
        } else if (c == '&') {
            const std::string_view rest = raw.substr(i + 1);
            const NamedReference reference = LongestNamedReference(rest);
            const std::size_t after = reference.name.size();
            // In a value, an old reference without its ";" stays as written before a "=" or a
            // letter or digit.
            const bool keptAsWritten = !reference.name.empty() && reference.name.back() != ';' &&
                                       after < rest.size() &&
                                       (rest[after] == '=' || IsAsciiAlphanumeric(rest[after]));
            if (reference.name.empty() || keptAsWritten) {
                out += c;
            } else {
                out += reference.characters;
                i += after;
            }
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace plix
