#pragma once

#include <string_view>

namespace plix {

// The blanks of HTML and of CSS alike: space, tab, line feed, form feed and carriage return.
inline bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

// TEXT without the blanks at either end.
inline std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace plix
