#pragma once

class QWidget;

namespace plix {

// What the display servers need for each of the program's top-level windows: on X11, a window
// destroyed from outside counts as closed; on a Wayland desktop where Qt draws the title bar,
// the title is drawn exactly. Called once the window has its title.
void PreparePlatformWindow(QWidget* window);

} // namespace plix
