#pragma once

#include "colorgroup.h"

#include <array>
#include <optional>
#include <string_view>

namespace plix {

// The body colors a style sheet gives: `background-color` or `background` and `color` of the
// `body` rule, and `color` of `a:link`, `a:visited` and `a:active`, for the groups in tag order.
// Rules may come in any order, with blanks, line breaks and comments anywhere between tokens, and
// a rule may name several selectors; a later declaration of a color wins, as in CSS. Other rules
// and declarations are passed over. Each of those colors present must be a three- or six-digit
// hex color with its "#" (either case), or nothing is taken. Nothing, too, where the text is not
// a style sheet that gives any of them.
std::optional<std::array<std::optional<Rgb>, kGroupCount>>
ParseStyleSheetColors(std::string_view text);

} // namespace plix
