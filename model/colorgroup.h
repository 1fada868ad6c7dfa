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

enum class PreviewRole {
    BackOfAllLabels, // the background color fills every preview label
    ForeOfOneLabel,  // the color draws the caption of previewLabel
};

// One of the five colors of the body tag and the controls that carry it on the main window.
// The control names are not uniform in case; they are spelled exactly as the window uses them.
struct ColorGroup {
    std::string_view attribute;
    std::string_view frameName;
    std::string_view frameCaption;
    std::array<std::string_view, kComponentCount> sliderNames;
    std::array<std::string_view, kComponentCount> fieldNames;
    Rgb defaults;
    PreviewRole previewRole;
    std::string_view previewLabel; // empty for BackOfAllLabels
    std::string_view spokenName;   // what a screen reader calls the group
};

inline constexpr std::array<std::string_view, kComponentCount> kComponentSpokenNames = {
    "red", "green", "blue"};

inline constexpr std::array<ColorGroup, kGroupCount> kColorGroups = {{
    {"bgcolor",
     "bgcolor",
     "<bg color=#>",
     {"hsbRed", "hsbGreen", "hsbBlue"},
     {"redText1", "GreenText1", "blueText1"},
     {255, 255, 255},
     PreviewRole::BackOfAllLabels,
     "",
     "Background"},
    {"text",
     "Frame1",
     "<text=#>",
     {"hsbRed2", "hsbGreen2", "hsbBlue2"},
     {"RedText2", "GreenText2", "BlueText2"},
     {0, 0, 0},
     PreviewRole::ForeOfOneLabel,
     "txtcolor",
     "Text"},
    {"link",
     "Frame2",
     "<link=#>",
     {"hsbRed3", "hsbgreen3", "hsbblue3"},
     {"RedText3", "GreenText3", "BlueText3"},
     {0, 0, 0},
     PreviewRole::ForeOfOneLabel,
     "txtcolor2",
     "Link"},
    {"vlink",
     "Frame3",
     "<vlink=#>",
     {"hsbred4", "hsbgreen4", "hsbblue4"},
     {"RedText4", "GreenText4", "BlueText4"},
     {0, 0, 0},
     PreviewRole::ForeOfOneLabel,
     "txtcolor3",
     "Visited link"},
    {"alink",
     "Frame4",
     "<alink=#>",
     {"hsbred5", "hsbgreen5", "hsbblue5"},
     {"RedText5", "GreenText5", "BlueText5"},
     {0, 0, 0},
     PreviewRole::ForeOfOneLabel,
     "txtcolor4",
     "Active link"},
}};

BodyColors DefaultBodyColors();

// red + 256 * green + 65536 * blue; the tag text is never built from this.
constexpr ColorValue PackColorValue(const Rgb& rgb) {
    return static_cast<ColorValue>(rgb.red) + 256u * static_cast<ColorValue>(rgb.green) +
           65536u * static_cast<ColorValue>(rgb.blue);
}

} // namespace plix
