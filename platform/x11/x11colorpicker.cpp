#include "x11colorpicker.h"

#include "pointergrabrefused.h"

#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace plix {

X11ColorPicker::X11ColorPicker() {
    setOffered(true);
}

X11ColorPicker::~X11ColorPicker() {
    end();
}

void X11ColorPicker::start() {
    // A window of its own, so that the grab takes nothing from the program's windows' state;
    // it lies off every screen, so that it covers no pixel a person may pick.
    grabber_ = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint |
                                                      Qt::X11BypassWindowManagerHint);
    grabber_->setAttribute(Qt::WA_ShowWithoutActivating);
    grabber_->setGeometry(-100, -100, 1, 1);
    grabber_->setCursor(Qt::CrossCursor);
    grabber_->installEventFilter(this);
    grabber_->show();
    // Another program that holds the pointer or the keyboard makes the X server refuse the grabs,
    // and then the pick is over before it began. QWidget's grabs say nothing of a refusal, and
    // Qt's window grab of the pointer not always (see pointergrabrefused.h).
    QWindow* window = grabber_->windowHandle();
    if (!window || PointerGrabRefused(window)) {
        end();
        cancel();
        return;
    }
    grabber_->grabMouse(Qt::CrossCursor);
    grabber_->grabKeyboard();
    if (!window->setMouseGrabEnabled(true) || !window->setKeyboardGrabEnabled(true)) {
        end();
        cancel();
    }
}

void X11ColorPicker::end() {
    if (!grabber_)
        return;
    // Let go at once, but the window is deleted only once the event that ends the pick is done
    // with: Qt still has a press of the right button to answer with a context menu event.
    QWidget* grabber = grabber_.release();
    grabber->removeEventFilter(this);
    grabber->releaseKeyboard();
    grabber->releaseMouse();
    grabber->hide();
    grabber->deleteLater();
}

bool X11ColorPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched != grabber_.get())
        return ScreenColorPicker::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const QColor color = PixelAt(mouse->globalPosition());
            end();
            finish(color);
        } else {
            end();
            cancel();
        }
        return true;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            end();
            cancel();
        }
        return true;
    // The window gone from the screen takes the grabs with it; the pick cannot go on.
    case QEvent::Hide:
    case QEvent::Close:
        end();
        cancel();
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

// The pointer's place comes in logical pixels, with the fraction that names the device pixel
// under it; the screen is read in device pixels, so that a scaled program takes the very pixel.
QColor X11ColorPicker::PixelAt(QPointF global) {
    QScreen* screen = QGuiApplication::screenAt(global.toPoint());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QPointF local = global - QPointF(screen->geometry().topLeft());
    const QPoint cell(static_cast<int>(std::floor(local.x())),
                      static_cast<int>(std::floor(local.y())));
    const QImage image = screen->grabWindow(0, cell.x(), cell.y(), 1, 1).toImage();
    if (image.isNull())
        return {};
    const auto along = [](double fraction, int size) {
        return std::clamp(static_cast<int>(std::floor(fraction * size)), 0, size - 1);
    };
    const int x = along(local.x() - cell.x(), image.width());
    const int y = along(local.y() - cell.y(), image.height());
    return QColor(image.pixel(x, y));
}

} // namespace plix
