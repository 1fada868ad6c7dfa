/*
 * Turns a color into what a given deficiency shows: seen() checks the components, decodes them to
 * linear light through a table, multiplies by the deficiency's matrix and encodes the result.
 * Name() and FromName() translate between enumerators and words. The enumerator's value indexes
 * both the matrices and the names, so all three must keep one order.
 */
#include "visionsimulation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace plix {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Chromium's rounding of the paper's matrices; the paper's six decimals give other colors.
constexpr std::array<Matrix, kVisionDeficiencyCount> kMatrices = {{
    {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    {{{0.152, 1.053, -0.205}, {0.115, 0.786, 0.099}, {-0.004, -0.048, 1.052}}},
    {{{0.367, 0.861, -0.228}, {0.280, 0.673, 0.047}, {-0.012, 0.043, 0.969}}},
    {{{1.256, -0.077, -0.179}, {-0.078, 0.931, 0.148}, {0.005, 0.691, 0.304}}},
    {{{0.213, 0.715, 0.072}, {0.213, 0.715, 0.072}, {0.213, 0.715, 0.072}}},
}};

constexpr std::array<std::string_view, kVisionDeficiencyCount> kNames = {
    "none", "protanopia", "deuteranopia", "tritanopia", "achromatopsia"};

// Made on the first simulated color, so a run that never simulates never pays for it.
const std::array<double, 256>& LinearLight() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> linear{};
        for (int c = 0; c < 256; ++c) {
            const double v = c / 255.0;
            linear[c] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return linear;
    }();
    return table;
}

Component Encoded(double linear) {
    // Negative weights and row sums rounded off 1 can push a value outside 0..1, which would
    // encode to a component outside 0..255.
    const double l = std::clamp(linear, 0.0, 1.0);
    const double v = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
    return static_cast<Component>(std::lround(v * 255));
}

void CheckComponent(Component component) {
    if (component < kComponentMin || component > kComponentMax)
        throw std::out_of_range("a color component lies outside 0..255");
}

} // namespace

Rgb VisionSimulation::seen(const Rgb& color) const {
    // Checked before the normal-vision return, so a bad color throws for every deficiency, and
    // before the components index the 256-entry table.
    for (int component = 0; component < kComponentCount; ++component)
        CheckComponent(color[component]);
    if (isNormal())
        return color;
    const auto& linear = LinearLight();
    const std::array<double, 3> in = {linear[color.red], linear[color.green], linear[color.blue]};
    const Matrix& m = kMatrices[static_cast<int>(deficiency_)];
    std::array<Component, 3> out{};
    // Pure red under protanopia gives 0.152, 0.115 and -0.004, which encode to 109, 95 and 0.
    for (int row = 0; row < 3; ++row)
        out[row] = Encoded(m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2]);
    return {out[0], out[1], out[2]};
}

std::string_view VisionSimulation::Name(VisionDeficiency deficiency) {
    return kNames[static_cast<int>(deficiency)];
}

// The match is exact, so "Protanopia" or an empty name gives nothing.
std::optional<VisionDeficiency> VisionSimulation::FromName(std::string_view name) {
    for (int i = 0; i < kVisionDeficiencyCount; ++i)
        if (kNames[i] == name)
            return static_cast<VisionDeficiency>(i);
    return std::nullopt;
}

} // namespace plix
