#pragma once

#include "colorgroup.h"

#include <optional>
#include <string_view>

namespace plix {

// The ways of seeing colors the preview can be drawn for, Normal first.
enum class VisionDeficiency { Normal, Protanopia, Deuteranopia, Tritanopia, Achromatopsia };

inline constexpr int kVisionDeficiencyCount = 5;

// A color as a person with a color vision deficiency sees it, exactly as Chromium's emulation of
// vision deficiencies shows it: the full-severity matrices of Machado, Oliveira and Fernandes, "A
// Physiologically-based Model for Simulation of Color Vision Deficiency" (IEEE TVCG 15(6), 2009),
// rounded to three decimals as Chromium rounds them, and for achromatopsia the weights 0.213,
// 0.715, 0.072; applied to linear light (sRGB decoded), clamped to 0..1, encoded again and
// rounded to the nearest step. Normal vision leaves every color as it is.
class VisionSimulation {
public:
    explicit VisionSimulation(VisionDeficiency deficiency = VisionDeficiency::Normal)
        : deficiency_(deficiency) {}

    VisionDeficiency deficiency() const { return deficiency_; }
    bool isNormal() const { return deficiency_ == VisionDeficiency::Normal; }

    // Throws std::out_of_range for a component outside 0..255, as the contrast figures do.
    Rgb seen(const Rgb& color) const;

    // The deficiency's name in lower case, as the command line takes it and the notes say it:
    // "protanopia" .. "achromatopsia", and "none" for normal vision.
    static std::string_view Name(VisionDeficiency deficiency);
    // The deficiency a name gives, or nothing for a name that is none of them.
    static std::optional<VisionDeficiency> FromName(std::string_view name);

private:
    VisionDeficiency deficiency_;
};

} // namespace plix
