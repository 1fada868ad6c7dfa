#pragma once

#include "colorgroup.h"
#include "fixedwindow.h"

#include <QPointer>
#include <QVariant>

#include <array>

namespace plix {

class ColorLabel;
class Form2;
class Form3;
class NumberField;
class PushButton;
class VSlider;

// The main window: fifteen sliders hold the five colors; the number fields and the preview
// labels only show them, and a number typed into a field moves its slider.
class Form1 : public FixedWindow {
    Q_OBJECT

public:
    Form1();
    ~Form1() override;

    // The five colors as the sliders hold them, in tag order.
    BodyColors CurrentBodyColors() const;

private:
    void SliderScroll(int group, int component);
    void SliderChange(int group, int component);
    void FieldChange(int group, int component);

    void ShowBgColor();
    void ShowTextColor();
    void ShowLinkColor();
    void ShowVLinkColor();
    void ShowALinkColor();
    void ShowForeColorOfGroup(int group);
    void RunPreview(int group);
    void ShowContrastNotes();

    void LoadPasted(int group, const QVariant& reading);
    void LoadGroupColor(int group, const Rgb& color);

    void CopyClick();
    void ExitClick();
    void HelpClick();
    void AboutClick();

    Rgb GroupColor(int group) const;

    std::array<std::array<VSlider*, kComponentCount>, kGroupCount> sliders_{};
    std::array<std::array<NumberField*, kComponentCount>, kGroupCount> fields_{};
    // Each group's preview label, by group: txtcolor .. txtcolor4; none for the background,
    // which fills them all.
    std::array<ColorLabel*, kGroupCount> foreLabels_{};
    QPointer<Form3> help_;
    QPointer<Form2> about_;
};

} // namespace plix
