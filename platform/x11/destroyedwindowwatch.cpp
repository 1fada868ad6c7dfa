#include "destroyedwindowwatch.h"

#include <QApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace plix {

namespace {

bool IsProgramWindow(const QWidget* widget) {
    return widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog;
}

// Closes WINDOW as a frame's close box would, then ends the program if it was the last of the
// program's windows. Qt decides whether the last window has closed when each one closes; a
// window closed through its frame just before this one runs was not the last then, since this
// one was still open, and Qt would not ask again.
void CloseAsFromFrame(QWidget* window) {
    window->close();
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (IsProgramWindow(other) && other->isVisible() &&
            other->testAttribute(Qt::WA_QuitOnClose))
            return;
    if (QApplication::quitOnLastWindowClosed())
        QCoreApplication::quit();
}

} // namespace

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
        if (!IsProgramWindow(window))
            continue;
        // Closed at once, before the events that came with this one: a click on the button
        // that opens the window again, read in the same batch, must find it closed.
        CloseAsFromFrame(window);
    }
    return false;
}

} // namespace plix
