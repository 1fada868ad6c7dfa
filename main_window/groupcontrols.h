#pragma once

#include "model/colorgroup.h"

#include <array>
#include <string_view>

namespace plix {

enum class PreviewRole {
    BackOfAllLabels, // the background color fills every preview label
    ForeOfOneLabel,  // the color draws the caption of previewLabel
};

// The controls that carry one color group on the main window, in the group order of
// kColorGroups. The control names are not uniform in case; they are spelled exactly as the
// window uses them.
struct GroupControls {
    std::string_view frameName;
    std::string_view frameCaption;
    std::array<std::string_view, kComponentCount> sliderNames;
    std::array<std::string_view, kComponentCount> fieldNames;
    PreviewRole previewRole;
    std::string_view previewLabel; // empty for BackOfAllLabels
    std::string_view spokenName;   // what a screen reader calls the group
};

inline constexpr std::array<std::string_view, kComponentCount> kComponentSpokenNames = {
    "red", "green", "blue"};

inline constexpr std::array<GroupControls, kGroupCount> kGroupControls = {{
    {"bgcolor",
     "<bg color=#>",
     {"hsbRed", "hsbGreen", "hsbBlue"},
     {"redText1", "GreenText1", "blueText1"},
     PreviewRole::BackOfAllLabels,
     "",
     "Background"},
    {"Frame1",
     "<text=#>",
     {"hsbRed2", "hsbGreen2", "hsbBlue2"},
     {"RedText2", "GreenText2", "BlueText2"},
     PreviewRole::ForeOfOneLabel,
     "txtcolor",
     "Text"},
    {"Frame2",
     "<link=#>",
     {"hsbRed3", "hsbgreen3", "hsbblue3"},
     {"RedText3", "GreenText3", "BlueText3"},
     PreviewRole::ForeOfOneLabel,
     "txtcolor2",
     "Link"},
    {"Frame3",
     "<vlink=#>",
     {"hsbred4", "hsbgreen4", "hsbblue4"},
     {"RedText4", "GreenText4", "BlueText4"},
     PreviewRole::ForeOfOneLabel,
     "txtcolor3",
     "Visited link"},
    {"Frame4",
     "<alink=#>",
     {"hsbred5", "hsbgreen5", "hsbblue5"},
     {"RedText5", "GreenText5", "BlueText5"},
     PreviewRole::ForeOfOneLabel,
     "txtcolor4",
     "Active link"},
}};

} // namespace plix
