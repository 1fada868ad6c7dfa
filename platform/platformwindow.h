#pragma once

class QWidget;

namespace plix {

// What the display servers need for each of the program's top-level windows: on X11, a window
// destroyed from outside counts as closed; on a Wayland desktop where Qt draws the title bar,
// the title is drawn exactly, and on a Qt whose Wayland windows can abort as they hide, a
// window closes only once its pending frame is done. Called once the window has its title.
void PreparePlatformWindow(QWidget* window);

} // namespace plix
