#pragma once

#include "colorgroup.h"

#include <optional>

namespace plix {

// The color nearest to FORE that reads on BACKGROUND at WCAG's AA level for normal text (4.5:1):
// FORE's hue and saturation, as HSL gives them, at the lightness closest to FORE's own that
// reaches it once rounded to 8-bit components. For a link (TEXT given), a color that also stands
// 3:1 apart from the text color is preferred wherever the lightness can give both. None where
// FORE already reads at AA.
std::optional<Rgb> NearestReadableColor(const Rgb& fore, const Rgb& background,
                                        const std::optional<Rgb>& text = std::nullopt);

} // namespace plix
