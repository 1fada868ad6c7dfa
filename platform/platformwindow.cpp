#include "platformwindow.h"

#include "platform/wayland/decorationtitle.h"
#include "platform/wayland/framesyncedclose.h"
#include "platform/x11/destroyedwindowwatch.h"

namespace plix {

void PreparePlatformWindow(QWidget* window) {
    DestroyedWindowWatch::Install();
    DecorationTitle::Install(window);
    FrameSyncedClose::Install(window);
}

} // namespace plix
