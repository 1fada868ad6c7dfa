#include "form1.h"

#include "bodytag.h"
#include "clipboard.h"
#include "colorlabel.h"
#include "componenttext.h"
#include "contrast.h"
#include "form1layout.h"
#include "form2.h"
#include "form3.h"
#include "groupcontrols.h"
#include "modeltext.h"
#include "numberfield.h"
#include "pastedcolors.h"
#include "program.h"
#include "pushbutton.h"
#include "singleinstance.h"
#include "vslider.h"

Q_DECLARE_METATYPE(plix::PastedColors)

namespace plix {

namespace {

bool AcceptsFieldText(const QString& text) {
    return IsFieldText(text.toStdString());
}

// A color or a page whose body colors all read; anything else is for the control to handle as
// typed text.
QVariant ReadPasted(const QString& text) {
    const PastedColors pasted = ParsePastedColors(text.toStdString());
    if (pasted.kind == PastedColors::Kind::None)
        return {};
    return QVariant::fromValue(pasted);
}

} // namespace

Form1::Form1()
    : FixedWindow(Form1Window(), Form1Controls()) {
    for (int group = 0; group < kGroupCount; ++group) {
        const GroupControls& g = kGroupControls[group];
        if (g.previewRole == PreviewRole::ForeOfOneLabel)
            foreLabels_[group] = control<ColorLabel>(ModelText(g.previewLabel));
        for (int component = 0; component < kComponentCount; ++component) {
            VSlider* slider = control<VSlider>(ModelText(g.sliderNames[component]));
            NumberField* field = control<NumberField>(ModelText(g.fieldNames[component]));
            sliders_[group][component] = slider;
            fields_[group][component] = field;
            field->setAcceptor(&AcceptsFieldText);
            field->setPasteReader(&ReadPasted);
            slider->setPasteReader(&ReadPasted);
            connect(slider, &VSlider::scrolled, this,
                    [this, group, component] { SliderScroll(group, component); });
            connect(slider, &VSlider::changed, this,
                    [this, group, component] { SliderChange(group, component); });
            connect(field, &NumberField::changed, this,
                    [this, group, component] { FieldChange(group, component); });
            connect(field, &NumberField::pasteTaken, this,
                    [this, group](const QVariant& reading) { LoadPasted(group, reading); });
            connect(slider, &VSlider::pasteTaken, this,
                    [this, group](const QVariant& reading) { LoadPasted(group, reading); });
        }
    }

    connect(control<PushButton>(QStringLiteral("copy")), &QPushButton::clicked, this,
            &Form1::CopyClick);
    connect(control<PushButton>(QStringLiteral("exit")), &QPushButton::clicked, this,
            &Form1::ExitClick);
    connect(control<PushButton>(QStringLiteral("Help")), &QPushButton::clicked, this,
            &Form1::HelpClick);
    connect(control<PushButton>(QStringLiteral("about")), &QPushButton::clicked, this,
            &Form1::AboutClick);
    ShowContrastNotes();
}

// The Help and About windows have no parent, so that they outlive a main window closed through
// its frame; when the program ends they go with it.
Form1::~Form1() {
    delete help_.data();
    delete about_.data();
}

BodyColors Form1::CurrentBodyColors() const {
    BodyColors colors;
    for (int group = 0; group < kGroupCount; ++group)
        colors[group] = GroupColor(group);
    return colors;
}

Rgb Form1::GroupColor(int group) const {
    const auto& s = sliders_[group];
    return {static_cast<Component>(s[0]->value()), static_cast<Component>(s[1]->value()),
            static_cast<Component>(s[2]->value())};
}

void Form1::SliderScroll(int group, int component) {
    RunPreview(group);
    const int value = sliders_[group][component]->value();
    // Writing the field raises its change event, which assigns the same value back: a no-op.
    // Text the field already holds is left alone, caret and selection included.
    fields_[group][component]->assign(QString::number(value));
}

void Form1::SliderChange(int group, int component) {
    SliderScroll(group, component);
}

void Form1::FieldChange(int group, int component) {
    const QString text = fields_[group][component]->text();
    if (text.isEmpty())
        return;
    // The field refuses any other text, so this always finds a component.
    const std::optional<Component> value = ParseComponentText(text.toStdString());
    if (!value)
        return;
    sliders_[group][component]->setValue(*value);
}

void Form1::RunPreview(int group) {
    using Procedure = void (Form1::*)();
    static constexpr std::array<Procedure, kGroupCount> kProcedures = {
        &Form1::ShowBgColor, &Form1::ShowTextColor, &Form1::ShowLinkColor, &Form1::ShowVLinkColor,
        &Form1::ShowALinkColor};
    (this->*kProcedures[group])();
    ShowContrastNotes();
}

void Form1::ShowContrastNotes() {
    const Rgb background = GroupColor(0);
    const Rgb text = GroupColor(1);
    for (int group = 1; group < kGroupCount; ++group) {
        const Rgb fore = GroupColor(group);
        const std::string note =
            group == 1 ? ContrastNote(fore, background) : LinkContrastNote(fore, background, text);
        foreLabels_[group]->setNote(QString::fromStdString(note));
    }
}

// A color or a body tag pasted into a field or onto a bar moves the sliders, as a user would,
// so the preview, the fields and the next Copy all follow from them.
void Form1::LoadPasted(int group, const QVariant& reading) {
    const PastedColors pasted = reading.value<PastedColors>();
    if (pasted.kind == PastedColors::Kind::OneColor) {
        LoadGroupColor(group, pasted.color);
        return;
    }
    for (int g = 0; g < kGroupCount; ++g)
        if (pasted.groups[g])
            LoadGroupColor(g, *pasted.groups[g]);
}

void Form1::LoadGroupColor(int group, const Rgb& color) {
    for (int component = 0; component < kComponentCount; ++component) {
        VSlider* slider = sliders_[group][component];
        if (slider->value() != color[component])
            slider->setValue(color[component]);
        else
            // The bar already holds the value, so it raises nothing; a field left empty
            // still shows what was loaded, as after any move of its bar.
            SliderChange(group, component);
    }
}

void Form1::ShowBgColor() {
    const ColorValue back = PackColorValue(GroupColor(0));
    for (ColorLabel* label : foreLabels_)
        if (label)
            label->setBackColor(back);
}

void Form1::ShowTextColor() {
    ShowForeColorOfGroup(1);
}
void Form1::ShowLinkColor() {
    ShowForeColorOfGroup(2);
}
void Form1::ShowVLinkColor() {
    ShowForeColorOfGroup(3);
}
void Form1::ShowALinkColor() {
    ShowForeColorOfGroup(4);
}

void Form1::ShowForeColorOfGroup(int group) {
    foreLabels_[group]->setForeColor(PackColorValue(GroupColor(group)));
}

void Form1::CopyClick() {
    ReplaceClipboardText(QString::fromStdString(BuildBodyTag(CurrentBodyColors())));
}

void Form1::ExitClick() {
    close();
    EndProgram();
}

void Form1::HelpClick() {
    ShowSingleInstance(help_);
}

void Form1::AboutClick() {
    ShowSingleInstance(about_);
}

} // namespace plix
