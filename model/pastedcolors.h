#pragma once

#include "colorgroup.h"

#include <array>
#include <optional>
#include <string_view>

namespace plix {

// What a text pasted into the main window gives its color groups.
struct PastedColors {
    enum class Kind {
        None,     // neither a color nor a body tag whose colors all read: handled as typed text
        OneColor, // "#RRGGBB" or "#RGB", for the group it is pasted into
        BodyTag,  // the first body start tag of the text, for the groups it names
    };
    Kind kind = Kind::None;
    Rgb color;                                          // for OneColor
    std::array<std::optional<Rgb>, kGroupCount> groups; // for BodyTag, in tag order
};

// Reads a pasted text. A lone color may have blanks around it and hex digits in either case.
// A body tag's attributes may come in any order and case, quoted with either quote or not at
// all, with or without "#"; other attributes are passed over. Each of the five color
// attributes present must hold a three- or six-digit hex color, or nothing is taken: a tag is
// loaded whole or not at all. Color names and CSS forms such as rgb() are not colors here.
PastedColors ParsePastedColors(std::string_view text);

// Three or six hex digits with nothing around them; three stand for doubled digits.
std::optional<Rgb> ParseHexDigits(std::string_view digits);

} // namespace plix
