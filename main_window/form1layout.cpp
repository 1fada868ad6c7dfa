#include "form1layout.h"

#include "groupcontrols.h"
#include "model/colorgroup.h"
#include "model/componenttext.h"
#include "toolkit/controls/modeltext.h"

#include <QHash>

#include <algorithm>

namespace plix {

namespace {

constexpr int kSliderWidth = 255, kSliderHeight = 3135;
constexpr int kFieldWidth = 375, kFieldHeight = 285;
constexpr int kFrameWidth = 1215, kFrameHeight = 3855;
constexpr int kFrameTop = 120;
constexpr int kFieldTop = 3600;
constexpr std::array kSliderOffsets = {120, 480, 840}; // red, green, blue: from the frame's left
constexpr std::array kFieldOffsets = {60, 420, 780};
constexpr int kSliderDrop = 240; // below the frame's top

int FrameLeft(int group) {
    return 120 + 1320 * group;
}

// Where each group sits in the tab order; the order is not a pattern the layout follows.
struct GroupTabs {
    int frame;
    int firstSlider;
    int firstField;
};
constexpr std::array<GroupTabs, kGroupCount> kGroupTabs = {{
    {6, 0, 30},   // bgcolor
    {7, 3, 27},   // text
    {14, 15, 33}, // link
    {18, 19, 36}, // vlink
    {22, 23, 39}, // alink
}};

// The background and text sliders belong to the window and lie over their frames; the others
// belong to their frames.
bool SlidersInFrame(int group) {
    return group >= 2;
}

const FontSpec kPreviewFont{QStringLiteral("Arial"), 15.75, true, false};

void AddGroupControls(int group, std::vector<ControlSpec>& specs) {
    const GroupControls& g = kGroupControls[group];
    const Rgb& defaults = kColorGroups[group].defaults;
    const int frameLeft = FrameLeft(group);
    specs.push_back({.name = ModelText(g.frameName),
                     .kind = ControlKind::Frame,
                     .x = frameLeft,
                     .y = kFrameTop,
                     .width = kFrameWidth,
                     .height = kFrameHeight,
                     .tabIndex = kGroupTabs[group].frame,
                     .caption = ModelText(g.frameCaption)});
    for (int c = 0; c < kComponentCount; ++c) {
        const QString spoken = ModelText(g.spokenName) + u' ' + ModelText(kComponentSpokenNames[c]);
        const bool inFrame = SlidersInFrame(group);
        specs.push_back({.name = ModelText(g.sliderNames[c]),
                         .kind = ControlKind::Slider,
                         .container = inFrame ? ModelText(g.frameName) : QString(),
                         .x = kSliderOffsets[c] + (inFrame ? 0 : frameLeft),
                         .y = kSliderDrop + (inFrame ? 0 : kFrameTop),
                         .width = kSliderWidth,
                         .height = kSliderHeight,
                         .tabIndex = kGroupTabs[group].firstSlider + c,
                         .value = defaults[c],
                         .maximum = kComponentMax,
                         .accessibleName = spoken});
        specs.push_back({.name = ModelText(g.fieldNames[c]),
                         .kind = ControlKind::NumberField,
                         .x = frameLeft + kFieldOffsets[c],
                         .y = kFieldTop,
                         .width = kFieldWidth,
                         .height = kFieldHeight,
                         .tabIndex = kGroupTabs[group].firstField + c,
                         .caption = ModelText(ComponentText(defaults[c])),
                         .maxLength = kComponentTextMaxLength,
                         .accessibleName = spoken + QStringLiteral(" value")});
    }
}

ControlSpec PreviewLabel(const char* name, int y, int tab, const char* caption,
                         std::optional<ColorValue> fore, bool underline, const char* describes) {
    FontSpec font = kPreviewFont;
    font.underline = underline;
    return {.name = QString::fromLatin1(name),
            .kind = ControlKind::Label,
            .x = 6720,
            .y = y,
            .width = 2175,
            .height = 495,
            .tabIndex = tab,
            .caption = QString::fromLatin1(caption),
            .foreColor = fore,
            .backColor = 16777215,
            .font = font,
            .alignment = Qt::AlignHCenter | Qt::AlignTop,
            .accessibleDescription = QString::fromLatin1(describes)};
}

ControlSpec BoxLine(const char* name, int x, int y, int x2, int y2,
                    std::optional<ColorValue> color) {
    return {.name = QString::fromLatin1(name),
            .kind = ControlKind::Line,
            .x = x,
            .y = y,
            .x2 = x2,
            .y2 = y2,
            .foreColor = color};
}

ControlSpec Button(const char* name, const char* caption, int x, int y, int width, int tab) {
    return {.name = QString::fromLatin1(name),
            .kind = ControlKind::PushButton,
            .x = x,
            .y = y,
            .width = width,
            .height = 495,
            .tabIndex = tab,
            .caption = QString::fromLatin1(caption)};
}

// The preview box and the buttons.
std::vector<ControlSpec> PreviewAndButtons() {
    // The layout leaves the caption of "Text" and the right and bottom lines to the toolkit's
    // default, which is black under the standard colors. Black is written here, so that the
    // preview shows the same picture, and the color the tag holds, under every color scheme.
    constexpr ColorValue kBlack = 0;
    return {
        PreviewLabel("txtcolor", 240, 10, "Text", kBlack, false,
                     "Preview of the text color on the background color"),
        PreviewLabel("txtcolor2", 720, 11, "Link", 0, true,
                     "Preview of the link color on the background color"),
        PreviewLabel("txtcolor3", 1200, 12, "VLink", 0, true,
                     "Preview of the visited link color on the background color"),
        PreviewLabel("txtcolor4", 1680, 13, "Alink", 0, true,
                     "Preview of the active link color on the background color"),
        BoxLine("Line3", 6720, 240, 8880, 240, 16777215),
        BoxLine("Line4", 6720, 2160, 6720, 240, 16777215),
        BoxLine("Line2", 8880, 2160, 8880, 240, kBlack),
        BoxLine("Line1", 6720, 2160, 8880, 2160, kBlack),
        Button("copy", "Copy to Clipboard", 6720, 2280, 2115, 8),
        Button("Help", "Help", 6720, 2880, 975, 42),
        Button("about", "About", 7800, 2880, 1050, 26),
        Button("exit", "Exit", 6720, 3480, 2130, 9),
    };
}

// Top first. A frame comes right before the sliders it holds.
const char* const kStackingTopFirst[] = {
    "Help",       "BlueText5",  "GreenText5", "RedText5",  "BlueText4",  "GreenText4", "RedText4",
    "BlueText3",  "GreenText3", "RedText3",   "blueText1", "GreenText1", "redText1",   "BlueText2",
    "GreenText2", "RedText2",   "about",      "Frame4",    "hsbblue5",   "hsbgreen5",  "hsbred5",
    "Frame3",     "hsbblue4",   "hsbgreen4",  "hsbred4",   "Frame2",     "hsbblue3",   "hsbgreen3",
    "hsbRed3",    "exit",       "copy",       "hsbBlue2",  "hsbGreen2",  "hsbRed2",    "hsbBlue",
    "hsbGreen",   "hsbRed",     "bgcolor",    "Frame1",    "Line4",      "Line3",      "Line2",
    "Line1",      "txtcolor3",  "txtcolor2",  "txtcolor",  "txtcolor4",
};

} // namespace

WindowSpec Form1Window() {
    return {.name = QStringLiteral("Form1"),
            .title = QStringLiteral("Plix <body>"),
            .clientWidth = 9015,
            .clientHeight = 4110,
            .x = 1665,
            .y = 2325,
            .icon = QStringLiteral("plix-body")};
}

std::vector<ControlSpec> Form1Controls() {
    std::vector<ControlSpec> specs;
    for (int group = 0; group < kGroupCount; ++group)
        AddGroupControls(group, specs);
    for (ControlSpec& spec : PreviewAndButtons())
        specs.push_back(std::move(spec));

    QHash<QString, int> depth;
    int index = 0;
    for (const char* name : kStackingTopFirst)
        depth.insert(QString::fromLatin1(name), index++);
    // A stacking entry that names no control, or a control with no entry, would silently go
    // to the top; it stops the first start instead, in every build.
    for (const ControlSpec& spec : specs)
        if (!depth.contains(spec.name))
            qFatal("Form1 layout: %s has no place in the stacking order", qPrintable(spec.name));
    if (depth.size() != qsizetype(specs.size()))
        qFatal("Form1 layout: the stacking order names a control the layout does not have");
    std::stable_sort(specs.begin(), specs.end(), [&](const ControlSpec& a, const ControlSpec& b) {
        return depth.value(a.name) < depth.value(b.name);
    });
    return specs;
}

} // namespace plix
