#pragma once

#include "platform/screencolorpicker.h"

#include <QPointF>

#include <memory>

class QWidget;

namespace plix {

// On X11 the program reads the screen itself: a window of the picker's own, kept off the
// screen, takes the pointer and the keyboard with a crosshair over every screen; a left click
// takes the pixel under the pointer at the screen's own resolution, the right button or Escape
// cancels. Nothing else of the program gets input meanwhile, and the grabs go with the window
// whichever way the pick ends.
class X11ColorPicker : public ScreenColorPicker {
    Q_OBJECT

public:
    X11ColorPicker();
    ~X11ColorPicker() override;

protected:
    void start() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void end();
    static QColor PixelAt(QPointF global);

    std::unique_ptr<QWidget> grabber_;
};

} // namespace plix
