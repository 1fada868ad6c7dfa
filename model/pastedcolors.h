#pragma once

#include "colorgroup.h"

#include <array>
#include <optional>
#include <string_view>

namespace plix {

// What a text pasted into the main window gives its color groups.
struct PastedColors {
    enum class Kind {
        None,     // neither a color nor a page whose body colors all read: handled as typed text
        OneColor, // "#RRGGBB" or "#RGB", for the group it is pasted into
        BodyTag,  // the colors the page's body start tags give its body, for the groups named
    };
    Kind kind = Kind::None;
    Rgb color;                                          // for OneColor
    std::array<std::optional<Rgb>, kGroupCount> groups; // for BodyTag, in tag order
};

// Reads a pasted text. A lone color may have blanks around it and hex digits in either case.
// Otherwise the text is read as a page, as a browser reads it: the body start tags that give
// the page's body its attributes are found as the HTML standard finds them (a "<body" in a
// comment, a script, a title, a template or an attribute value is no tag; a later body tag adds
// the colors the first one lacks), and their values are decoded as the standard decodes them.
// Each of the five color attributes the body gets must hold a color in one of the forms below,
// or nothing is taken: a body's colors are loaded whole or not at all.
//
// The forms, as the standard's rules for legacy colors read them, blanks around allowed:
// "#RRGGBB" and "RRGGBB"; "#RGB", which stands for "#RRGGBB" with each digit doubled; "RGB"
// without "#", which browsers read as "#0R0G0B". Color names, "rgb()", and every value that
// browsers read by guessing at its digits are refused.
PastedColors ParsePastedColors(std::string_view text);

// The color a body attribute's value gives, its text as it stands in the page (character
// references not yet decoded), in the forms above; none for any other.
std::optional<Rgb> ParseAttributeColor(std::string_view raw);

// Three or six hex digits with nothing around them; three stand for doubled digits.
std::optional<Rgb> ParseHexDigits(std::string_view digits);

} // namespace plix
