#include "formbuilder.h"

#include "toolkit/controls/colorlabel.h"
#include "toolkit/controls/colors.h"
#include "toolkit/controls/line.h"
#include "toolkit/controls/numberfield.h"
#include "toolkit/controls/pushbutton.h"
#include "toolkit/controls/vslider.h"
#include "twips.h"

#include <QGroupBox>

#include <algorithm>

namespace plix {

namespace {

QWidget* CreateControl(const ControlSpec& spec, QWidget* parent) {
    switch (spec.kind) {
    case ControlKind::Slider: {
        auto* slider = new VSlider(parent);
        slider->setMaximum(spec.maximum);
        slider->setValue(spec.value);
        return slider;
    }
    case ControlKind::NumberField: {
        auto* field = new NumberField(parent);
        if (spec.maxLength > 0)
            field->setMaximumTextLength(spec.maxLength);
        field->setText(spec.caption);
        return field;
    }
    case ControlKind::Frame: {
        auto* frame = new QGroupBox(spec.caption, parent);
        frame->setFocusPolicy(Qt::NoFocus);
        return frame;
    }
    case ControlKind::Label:
    case ControlKind::PictureBox: {
        auto* label = new ColorLabel(parent);
        label->setText(spec.caption);
        label->setWordWrap(spec.wordWrap);
        label->setAlignment(spec.alignment);
        if (spec.foreColor)
            label->setForeColor(*spec.foreColor);
        if (spec.backColor)
            label->setBackColor(*spec.backColor);
        return label;
    }
    case ControlKind::Line: {
        auto* line = new Line(parent);
        if (spec.foreColor)
            line->setColor(ToQColor(*spec.foreColor));
        return line;
    }
    case ControlKind::PushButton: {
        auto* button = new PushButton(parent);
        button->setText(spec.caption);
        return button;
    }
    }
    return nullptr;
}

} // namespace

namespace {

// A control's place in its container.
QRect PlaceInContainer(const ControlSpec& spec) {
    if (spec.kind == ControlKind::Line)
        return Line::Bounds(TwipsPoint(spec.x, spec.y), TwipsPoint(spec.x2, spec.y2));
    return TwipsRect(spec.x, spec.y, spec.width, spec.height);
}

} // namespace

QRect ControlPlace(const std::vector<ControlSpec>& specs, const QString& name) {
    auto byName = [&](const QString& wanted) {
        return std::find_if(specs.begin(), specs.end(),
                            [&](const ControlSpec& spec) { return spec.name == wanted; });
    };
    auto spec = byName(name);
    if (spec == specs.end())
        return {};
    QRect place = PlaceInContainer(*spec);
    for (auto container = byName(spec->container); container != specs.end();
         container = byName(container->container))
        place.translate(PlaceInContainer(*container).topLeft());
    return place;
}

QWidget* BuildForm(QWidget* window, const std::vector<ControlSpec>& topFirst) {
    QWidget* firstFocus = nullptr;
    std::vector<std::pair<int, QWidget*>> tabbed;
    for (const ControlSpec& spec : topFirst) {
        QWidget* parent =
            spec.container.isEmpty() ? window : window->findChild<QWidget*>(spec.container);
        Q_ASSERT_X(parent, "BuildForm", "container listed after its controls");
        QWidget* widget = CreateControl(spec, parent);
        widget->setObjectName(spec.name);
        // Set on each control, not inherited, so a theme's font for a class of widget cannot
        // come between.
        widget->setFont(ProgramFont(spec.font.value_or(DefaultFontSpec())));
        widget->setGeometry(PlaceInContainer(spec));
        if (!spec.accessibleName.isEmpty())
            widget->setAccessibleName(spec.accessibleName);
        if (!spec.accessibleDescription.isEmpty())
            widget->setAccessibleDescription(spec.accessibleDescription);
        // A new sibling stacks above the earlier ones; the layout lists the topmost first.
        widget->lower();
        if (spec.tabIndex >= 0)
            tabbed.emplace_back(spec.tabIndex, widget);
    }

    std::sort(tabbed.begin(), tabbed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    QWidget* previous = nullptr;
    for (const auto& [index, widget] : tabbed) {
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        else
            firstFocus = widget;
        previous = widget;
    }
    return firstFocus;
}

} // namespace plix
