#include "vslider.h"

#include "clipboard.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace plix {

VSlider::VSlider(QWidget* parent)
    : QScrollBar(Qt::Vertical, parent) {
    setRange(0, 255);
    setSingleStep(1);
    setPageStep(20);
    // QScrollBar takes no focus by default; these sliders are in the tab order and answer keys.
    setFocusPolicy(Qt::StrongFocus);
    // sliderMoved() arrives before the value follows the thumb, so the events are derived from
    // valueChanged(), when value() already holds the new position.
    connect(this, &QAbstractSlider::valueChanged, this, &VSlider::onValueChanged);
    connect(this, &QAbstractSlider::sliderPressed, this, &VSlider::onSliderPressed);
    connect(this, &QAbstractSlider::sliderReleased, this, &VSlider::onSliderReleased);
}

bool VSlider::event(QEvent* event) {
    const bool handled = QScrollBar::event(event);
    // QScrollBar sets its opacity anew whenever the style changes. A bar that does not fade out
    // paints every one of its pixels, so the frame and window beneath it need not be repainted
    // at each step of a drag.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::Polish)
        setAttribute(Qt::WA_OpaquePaintEvent,
                     !style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this));
    return handled;
}

void VSlider::keyPressEvent(QKeyEvent* event) {
    if (pasteReader_ && event->matches(QKeySequence::Paste)) {
        const QString text = ReadClipboardText();
        if (const QVariant reading = text.isEmpty() ? QVariant() : pasteReader_(text);
            reading.isValid())
            emit pasteTaken(reading);
        event->accept();
        return;
    }
    QScrollBar::keyPressEvent(event);
}

void VSlider::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(1, 1, -1, -1);
    option.backgroundColor = palette().color(QPalette::Window);
    // Fusion marks only focus that came from the keyboard; the window's first slider has its
    // focus from the start, and that must show too.
    option.state |= QStyle::State_KeyboardFocusChange;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void VSlider::onValueChanged() {
    if (isSliderDown())
        emit scrolled();
    else
        emit changed();
}

void VSlider::onSliderPressed() {
    valueAtPress_ = value();
}

void VSlider::onSliderReleased() {
    if (value() != valueAtPress_)
        emit changed();
}

} // namespace plix
