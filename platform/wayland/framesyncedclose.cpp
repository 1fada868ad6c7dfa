#include "framesyncedclose.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>

namespace plix {

bool FrameSyncedClose::QtRacesOnFrameCallbacks() {
    // The windows are the running Qt's Wayland plugin's, whatever Qt this was built with.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
           QLibraryInfo::version() < QVersionNumber(6, 4, 3);
}

void FrameSyncedClose::CloseAtOnceFromNowOn() {
    atOnce_ = true;
}

void FrameSyncedClose::Install(QWidget* window) {
    if (QtRacesOnFrameCallbacks())
        new FrameSyncedClose(window);
}

FrameSyncedClose::FrameSyncedClose(QWidget* window)
    : QObject(window)
    , window_(window) {
    limit_.setSingleShot(true);
    limit_.setInterval(kLimitMs);
    connect(&limit_, &QTimer::timeout, this, &FrameSyncedClose::closeNow);
    window->installEventFilter(this);
}

bool FrameSyncedClose::eventFilter(QObject* watched, QEvent* event) {
    QWindow* handle = window_->windowHandle();
    if (watched == window_ && event->type() == QEvent::Close && !closing_ && !atOnce_ && handle &&
        window_->isVisible()) {
        event->ignore();
        if (!waiting_) {
            waiting_ = true;
            // The window's handle is made at its first showing, after this was installed.
            handle->installEventFilter(this);
            handle->requestUpdate();
            limit_.start();
        }
        return true;
    }
    if (watched == handle && event->type() == QEvent::UpdateRequest && waiting_) {
        // Nothing is painted: a paint now would ask for another frame callback.
        closeNow();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void FrameSyncedClose::closeNow() {
    if (!waiting_)
        return;
    waiting_ = false;
    limit_.stop();
    closing_ = true;
    window_->close();
    closing_ = false;
}

} // namespace plix
