#pragma once

#include "colorgroup.h"

#include <string>
#include <string_view>

namespace plix {

// Every function here takes components from 0 to 255 and throws std::out_of_range for any
// other: no figure is made up for a color that cannot be.

// An sRGB channel as linear light, from 0 to 1, as WCAG 2.x defines it: c / 12.92 up to
// c = 0.04045, else ((c + 0.055) / 1.055) ^ 2.4, where c is the channel over 255.
double LinearChannel(Component component);

// WCAG 2.x relative luminance of an sRGB color, from 0 (black) to 1 (white).
double RelativeLuminance(const Rgb& color);

// WCAG 2.x contrast ratio of two colors, from 1 to 21, whichever is lighter; to the precision
// of a double, so not for deciding a level.
double ContrastRatio(const Rgb& a, const Rgb& b);

// The ratio in hundredths, cut and never rounded up, decided exactly for every pair of colors:
// 450 or more only where the ratio really reaches 4.5:1. 449 for #2671E5 on #060201, whose
// ratio is 4.4999999999921:1.
int ContrastHundredths(const Rgb& a, const Rgb& b);

// "4.47:1", from the hundredths.
std::string ContrastRatioText(const Rgb& a, const Rgb& b);

// What WCAG 2.x asks of text on its background, in hundredths of the ratio.
inline constexpr int kNormalTextAA = 450;
inline constexpr int kNormalTextAAA = 700;
inline constexpr int kLargeTextAA = 300;
inline constexpr int kLargeTextAAA = 450;
// Links told from the text by color alone: their contrast with the text (technique G183).
inline constexpr int kLinkAgainstText = 300;

// What a preview label says of its colors, for its tooltip and for screen readers: its
// contrast with the background and the levels it meets, and for a link its contrast with the
// text color. A link's note has two lines.
std::string ContrastNote(const Rgb& fore, const Rgb& background);
std::string LinkContrastNote(const Rgb& link, const Rgb& background, const Rgb& text);

// The same figures as a color vision deficiency shows the colors, which are given already as
// seen, under the deficiency's name: "As seen with deuteranopia: 2.35:1, normal text below AA,
// large text below AA." A link's has a second line for its contrast with the text as seen.
std::string SeenContrastNote(std::string_view deficiency, const Rgb& fore, const Rgb& background);
std::string SeenLinkContrastNote(std::string_view deficiency, const Rgb& link,
                                 const Rgb& background, const Rgb& text);

} // namespace plix
