#include "platformwindow.h"

#include "decorationtitle.h"
#include "destroyedwindowwatch.h"

namespace plix {

void PreparePlatformWindow(QWidget* window) {
    DestroyedWindowWatch::Install();
    DecorationTitle::Install(window);
}

} // namespace plix
