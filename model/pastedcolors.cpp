#include "pastedcolors.h"

#include <cstddef>

namespace plix {

namespace {

// HTML's whitespace: space, tab, line feed, form feed and carriage return.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (Lower(text[i]) != lower[i])
            return false;
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The color a body attribute's value gives: hex digits with an optional "#", blanks around
// them passed over as browsers pass them over.
std::optional<Rgb> AttributeColor(std::string_view value) {
    value = Trimmed(value);
    if (!value.empty() && value.front() == '#')
        value.remove_prefix(1);
    return ParseHexDigits(value);
}

// Where the first body start tag's attributes begin (just past "<body"), or npos. Comments are
// passed over, so a tag inside one is not taken for the page's own.
std::size_t FindBodyTag(std::string_view text) {
    constexpr std::string_view kOpen = "<body";
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        if (text.substr(at, 4) == "<!--") {
            const std::size_t end = text.find("-->", at + 4);
            if (end == std::string_view::npos)
                return std::string_view::npos;
            at = end + 3;
            continue;
        }
        const std::size_t after = at + kOpen.size();
        if (after < text.size() && EqualsIgnoringCase(text.substr(at, kOpen.size()), kOpen)) {
            const char next = text[after];
            if (IsBlank(next) || next == '/' || next == '>')
                return after;
        }
        ++at;
    }
    return std::string_view::npos;
}

// The attributes of a start tag, read as HTML's tokenizer reads them, up to its ">". Gives
// false for a tag that never ends. The first of two attributes of one name counts.
bool ReadBodyAttributes(std::string_view text, std::size_t at,
                        std::array<std::optional<std::string_view>, kGroupCount>& values) {
    const auto atEnd = [&] {
        return at >= text.size();
    };
    for (;;) {
        while (!atEnd() && (IsBlank(text[at]) || text[at] == '/'))
            ++at;
        if (atEnd())
            return false;
        if (text[at] == '>')
            return true;
        const std::size_t nameStart = at;
        // The first character is part of the name whatever it is, "=" included.
        ++at;
        while (!atEnd() && !IsBlank(text[at]) && text[at] != '/' && text[at] != '>' &&
               text[at] != '=')
            ++at;
        const std::string_view name = text.substr(nameStart, at - nameStart);
        while (!atEnd() && IsBlank(text[at]))
            ++at;
        std::string_view value;
        if (!atEnd() && text[at] == '=') {
            ++at;
            while (!atEnd() && IsBlank(text[at]))
                ++at;
            if (atEnd())
                return false;
            const char quote = text[at];
            if (quote == '"' || quote == '\'') {
                const std::size_t close = text.find(quote, at + 1);
                if (close == std::string_view::npos)
                    return false;
                value = text.substr(at + 1, close - at - 1);
                at = close + 1;
            } else {
                const std::size_t valueStart = at;
                while (!atEnd() && !IsBlank(text[at]) && text[at] != '>')
                    ++at;
                value = text.substr(valueStart, at - valueStart);
            }
        }
        for (int group = 0; group < kGroupCount; ++group)
            if (!values[group] && EqualsIgnoringCase(name, kColorGroups[group].attribute))
                values[group] = value;
    }
}

} // namespace

std::optional<Rgb> ParseHexDigits(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 6)
        return std::nullopt;
    const std::size_t width = digits.size() / 3;
    std::array<Component, kComponentCount> components{};
    for (int component = 0; component < kComponentCount; ++component) {
        int value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            const int digit = HexValue(digits[component * width + i]);
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + digit;
        }
        // "#abc" stands for "#aabbcc".
        if (width == 1)
            value *= 17;
        components[component] = static_cast<Component>(value);
    }
    return Rgb{components[0], components[1], components[2]};
}

PastedColors ParsePastedColors(std::string_view text) {
    PastedColors pasted;
    const std::string_view lone = Trimmed(text);
    if (!lone.empty() && lone.front() == '#') {
        if (const std::optional<Rgb> color = ParseHexDigits(lone.substr(1))) {
            pasted.kind = PastedColors::Kind::OneColor;
            pasted.color = *color;
            return pasted;
        }
    }

    const std::size_t attributes = FindBodyTag(text);
    if (attributes == std::string_view::npos)
        return pasted;
    std::array<std::optional<std::string_view>, kGroupCount> values;
    if (!ReadBodyAttributes(text, attributes, values))
        return pasted;
    std::array<std::optional<Rgb>, kGroupCount> groups;
    for (int group = 0; group < kGroupCount; ++group) {
        if (!values[group])
            continue;
        groups[group] = AttributeColor(*values[group]);
        if (!groups[group])
            return pasted;
    }
    pasted.kind = PastedColors::Kind::BodyTag;
    pasted.groups = groups;
    return pasted;
}

} // namespace plix
