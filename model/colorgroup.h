#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace plix {

// Components are handed around as 16-bit signed integers, as the sliders hold them;
// only 0..255 ever occurs.
using Component = std::int16_t;

inline constexpr Component kComponentMin = 0;
inline constexpr Component kComponentMax = 255;
inline constexpr int kComponentCount = 3; // red, green, blue, always in that order
inline constexpr int kGroupCount = 5;

// Packed screen color: red in the lowest byte, then green, then blue.
using ColorValue = std::uint32_t;

struct Rgb {
    Component red = 0;
    Component green = 0;
    Component blue = 0;

    constexpr Component operator[](int component) const {
        return component == 0 ? red : component == 1 ? green : blue;
    }
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// The five colors in tag order: bgcolor, text, link, vlink, alink.
using BodyColors = std::array<Rgb, kGroupCount>;

// One of the five colors of the body tag: the attribute that names it and its default.
struct ColorGroup {
    std::string_view attribute;
    Rgb defaults;
};

inline constexpr std::array<ColorGroup, kGroupCount> kColorGroups = {{
    {"bgcolor", {255, 255, 255}},
    {"text", {0, 0, 0}},
    {"link", {0, 0, 0}},
    {"vlink", {0, 0, 0}},
    {"alink", {0, 0, 0}},
}};

BodyColors DefaultBodyColors();

// red + 256 * green + 65536 * blue; the tag text is never built from this.
constexpr ColorValue PackColorValue(const Rgb& rgb) {
    return static_cast<ColorValue>(rgb.red) + 256u * static_cast<ColorValue>(rgb.green) +
           65536u * static_cast<ColorValue>(rgb.blue);
}

} // namespace plix
