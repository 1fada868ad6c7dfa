/*
 * Asks the bar's style where its arrows, track and thumb are, and sends mouse events to those
 * points. The places are worked out anew for each click, since the thumb moves with the value. A
 * drag is a press, then moves, then a release: the press records the point from which later
 * offsets count.
 */
#include "sliderdriver.h"

#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

namespace plix::test {

QRect SliderDriver::part(QStyle::SubControl control) const {
    QStyleOptionSlider option;
    option.initFrom(bar_);
    option.subControls = QStyle::SC_All;
    option.orientation = bar_->orientation();
    option.minimum = bar_->minimum();
    option.maximum = bar_->maximum();
    option.sliderPosition = bar_->sliderPosition();
    option.sliderValue = bar_->value();
    option.singleStep = bar_->singleStep();
    option.pageStep = bar_->pageStep();
    option.upsideDown = false;
    if (bar_->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return bar_->style()->subControlRect(QStyle::CC_ScrollBar, &option, control, bar_);
}

void SliderDriver::click(QPoint at) {
    QTest::mousePress(bar_, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(bar_, Qt::LeftButton, Qt::NoModifier, at);
}

void SliderDriver::clickLowerArrow() {
    click(part(QStyle::SC_ScrollBarAddLine).center());
}

void SliderDriver::clickUpperArrow() {
    click(part(QStyle::SC_ScrollBarSubLine).center());
}

void SliderDriver::clickTrackBelowThumb() {
    const QRect thumb = part(QStyle::SC_ScrollBarSlider);
    const QRect arrow = part(QStyle::SC_ScrollBarAddLine);
    // Halfway between thumb and arrow: with the thumb ending at 40 and the arrow starting at 100,
    // the click lands at y = 70. Some track must be left below the thumb.
    click(QPoint(thumb.center().x(), (thumb.bottom() + arrow.top()) / 2));
}

void SliderDriver::clickTrackAboveThumb() {
    const QRect thumb = part(QStyle::SC_ScrollBarSlider);
    const QRect arrow = part(QStyle::SC_ScrollBarSubLine);
    click(QPoint(thumb.center().x(), (thumb.top() + arrow.bottom()) / 2));
}

void SliderDriver::pressThumb() {
    pressedAt_ = lastAt_ = part(QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(bar_, Qt::LeftButton, Qt::NoModifier, pressedAt_);
}

void SliderDriver::moveThumbBy(int offset) {
    // Counted from the press, not from the last move: offsets 5 and then 8 end 8 pixels from the
    // press point, not 13.
    lastAt_ = pressedAt_ + QPoint(0, offset);
    QTest::mouseMove(bar_, lastAt_);
}

void SliderDriver::releaseThumb() {
    QTest::mouseRelease(bar_, Qt::LeftButton, Qt::NoModifier, lastAt_);
}

} // namespace plix::test
