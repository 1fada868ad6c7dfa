#include "platformwindow.h"

#include "decorationtitle.h"
#include "destroyedwindowwatch.h"
#include "framesyncedclose.h"

namespace plix {

void PreparePlatformWindow(QWidget* window) {
    DestroyedWindowWatch::Install();
    DecorationTitle::Install(window);
    FrameSyncedClose::Install(window);
}

} // namespace plix
