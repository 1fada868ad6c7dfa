#include "vslider.h"

namespace plix {

VSlider::VSlider(QWidget* parent)
    : QScrollBar(Qt::Vertical, parent) {
    setRange(0, 255);
    setSingleStep(1);
    setPageStep(20);
    // QScrollBar takes no focus by default; these sliders are in the tab order and answer keys.
    setFocusPolicy(Qt::StrongFocus);
    // The style paints every pixel of the bar, so the frame and window beneath it need not be
    // repainted at each step of a drag.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // sliderMoved() arrives before the value follows the thumb, so the events are derived from
    // valueChanged(), when value() already holds the new position.
    connect(this, &QAbstractSlider::valueChanged, this, &VSlider::onValueChanged);
    connect(this, &QAbstractSlider::sliderPressed, this, &VSlider::onSliderPressed);
    connect(this, &QAbstractSlider::sliderReleased, this, &VSlider::onSliderReleased);
}

void VSlider::onValueChanged() {
    if (isSliderDown())
        emit scroll();
    else
        emit change();
}

void VSlider::onSliderPressed() {
    valueAtPress_ = value();
}

void VSlider::onSliderReleased() {
    if (value() != valueAtPress_)
        emit change();
}

} // namespace plix
