#include "readablecolor.h"

#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace plix {

namespace {

struct Hsl {
    double hue = 0;        // 0 to 1, a turn
    double saturation = 0; // 0 to 1
    double lightness = 0;  // 0 to 1
};

Hsl ToHsl(const Rgb& color) {
    const double r = color.red / 255.0, g = color.green / 255.0, b = color.blue / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    Hsl hsl;
    hsl.lightness = (high + low) / 2;
    const double span = high - low;
    if (span == 0)
        return hsl;
    hsl.saturation = hsl.lightness > 0.5 ? span / (2 - high - low) : span / (high + low);
    double hue = high == r   ? (g - b) / span + (g < b ? 6 : 0)
                 : high == g ? (b - r) / span + 2
                             : (r - g) / span + 4;
    hsl.hue = hue / 6;
    return hsl;
}

double HueChannel(double p, double q, double t) {
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 1.0 / 2)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

Component Rounded(double channel) {
    return static_cast<Component>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
}

Rgb FromHsl(const Hsl& hsl) {
    if (hsl.saturation == 0) {
        const Component v = Rounded(hsl.lightness);
        return {v, v, v};
    }
    const double q = hsl.lightness < 0.5
                         ? hsl.lightness * (1 + hsl.saturation)
                         : hsl.lightness + hsl.saturation - hsl.lightness * hsl.saturation;
    const double p = 2 * hsl.lightness - q;
    return {Rounded(HueChannel(p, q, hsl.hue + 1.0 / 3)), Rounded(HueChannel(p, q, hsl.hue)),
            Rounded(HueChannel(p, q, hsl.hue - 1.0 / 3))};
}

bool Reaches(const Rgb& a, const Rgb& b, int hundredths) {
    return ContrastHundredths(a, b) >= hundredths;
}

// Fine enough that no 8-bit color along the lightness is stepped over: a component changes by
// at most 255 over half the lightness.
constexpr int kLightnessSteps = 8192;

} // namespace

std::optional<Rgb> NearestReadableColor(const Rgb& fore, const Rgb& background,
                                        const std::optional<Rgb>& text) {
    if (Reaches(fore, background, kNormalTextAA))
        return std::nullopt;
    const Hsl start = ToHsl(fore);
    // The nearest lightness that reads, with the link's own rule where one is asked for and
    // without it where no lightness gives both.
    for (const bool withText : {true, false}) {
        if (withText && !text)
            continue;
        std::optional<Rgb> best;
        double bestDistance = 2;
        double bestRatio = 0;
        for (int step = 0; step <= kLightnessSteps; ++step) {
            Hsl candidate = start;
            candidate.lightness = double(step) / kLightnessSteps;
            const Rgb color = FromHsl(candidate);
            if (!Reaches(color, background, kNormalTextAA) ||
                (withText && !Reaches(color, *text, kLinkAgainstText)))
                continue;
            const double distance = std::abs(candidate.lightness - start.lightness);
            const double ratio = ContrastRatio(color, background);
            // Of two as near, the one that reads better.
            if (distance < bestDistance || (distance == bestDistance && ratio > bestRatio)) {
                best = color;
                bestDistance = distance;
                bestRatio = ratio;
            }
        }
        if (best)
            return best;
    }
    // Black or white always reaches 4.5:1 on one side of any background; this is never reached
    // but for the types' sake.
    const Rgb black{0, 0, 0}, white{255, 255, 255};
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

} // namespace plix
