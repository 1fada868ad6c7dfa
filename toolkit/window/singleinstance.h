#pragma once

#include <QPointer>
#include <QWidget>

namespace plix {

// Shows the one window of its kind, modeless: builds it when there is none, otherwise brings the
// open one to the front. Closing the window discards it, so the next call builds it anew from
// its layout, at its stored place.
template <class Window> Window* ShowSingleInstance(QPointer<Window>& instance) {
    // A window closed a moment ago is gone, though it is deleted only on a later turn of the
    // event loop: showing it again would show a window whose native window may be no more.
    if (!instance || !instance->isVisible()) {
        instance = new Window;
        instance->setAttribute(Qt::WA_DeleteOnClose);
    }
    instance->show();
    instance->raise();
    instance->activateWindow();
    return instance;
}

} // namespace plix
