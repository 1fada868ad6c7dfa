#include "destroyedwindowwatch.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

namespace plix {

void DestroyedWindowWatch::Install() {
    static bool installed = false;
    if (installed || QGuiApplication::platformName() != u"xcb")
        return;
    installed = true;
    static DestroyedWindowWatch watch;
    qApp->installNativeEventFilter(&watch);
}

bool DestroyedWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY)
        return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->internalWinId() != destroyed->window || !window->isVisible())
            continue;
        // Only the program's own windows. Qt makes and unmakes the native windows of tooltips
        // and menus as it shows them, and the destruction of an earlier one can be reported
        // under the id the one on the screen now has: closing it would hide every tooltip.
        if (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog)
            continue;
        // Closed once this event is done with, as a frame's close box would close it.
        QTimer::singleShot(0, window, &QWidget::close);
    }
    return false;
}

} // namespace plix
