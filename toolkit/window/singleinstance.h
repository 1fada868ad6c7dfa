#pragma once

#include <QPointer>
#include <QWidget>

namespace plix {

// Shows the one window of its kind, modeless: builds it when there is none, otherwise brings the
// open one to the front. Closing the window discards it, so the next call builds it anew from
// its layout, at its stored place.
template <class Window> Window* ShowSingleInstance(QPointer<Window>& instance) {
    if (!instance) {
        instance = new Window;
        instance->setAttribute(Qt::WA_DeleteOnClose);
    }
    instance->show();
    instance->raise();
    instance->activateWindow();
    return instance;
}

} // namespace plix
