#pragma once

#include <QPoint>
#include <QRect>
#include <QStyle>

class QScrollBar;

namespace plix::test {

// Drives a vertical scroll bar with the mouse as a person would: arrows, track and thumb.
class SliderDriver {
public:
    explicit SliderDriver(QScrollBar* bar)
        : bar_(bar) {}

    QRect part(QStyle::SubControl control) const;

    void clickLowerArrow(); // the arrow at the bottom end: one step up in value
    void clickUpperArrow();
    void clickTrackBelowThumb(); // one large step up in value
    void clickTrackAboveThumb();

    // Presses the thumb, moves it through the given offsets (pixels along the track from the
    // press point), calling onStep after each move, then releases it.
    template <class OnStep> void dragThumb(std::initializer_list<int> offsets, OnStep onStep);
    void pressThumb();
    void moveThumbBy(int offset);
    void releaseThumb();

private:
    void click(QPoint at);

    QScrollBar* bar_;
    QPoint pressedAt_;
    QPoint lastAt_;
};

template <class OnStep>
void SliderDriver::dragThumb(std::initializer_list<int> offsets, OnStep onStep) {
    pressThumb();
    for (int offset : offsets) {
        moveThumbBy(offset);
        onStep();
    }
    releaseThumb();
}

} // namespace plix::test
