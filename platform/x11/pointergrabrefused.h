#pragma once

class QWindow;

namespace plix {

// Whether the X server refuses the window a pointer grab now, asked with a core grab of the
// window's that is let go at once. It refuses where another client holds the pointer (a
// screenshot tool choosing an area, another program's open menu), but also where this program
// holds it already, through an open popup of its own or a mouse button held down, and where the
// window is not viewable. The answer holds for the moment asked: a client that grabs between it
// and the grab that follows is not seen.
//
// Users saw: with another program holding the pointer, Pick From Screen began anyway: no
// crosshair, clicks went to the other program, and the keyboard was the picker's until Escape,
// so the window seemed to ignore every key.
// Upstream: no fix, and none found in qtbase's history. On X servers with XInput 2 (all current
// ones) Qt's xcb platform grabs the pointer with XIGrabDevice and counts any reply as success,
// whatever its status (QXcbConnection::xi2SetMouseGrabEnabled, the same from Qt 6.4 to the
// current development branch), so QWindow::setMouseGrabEnabled() gives true for a refused grab.
// Gate: none. Every Qt release the program builds with has the fault, and whether Qt grabs
// through XInput 2 is not public; where it uses a core grab, which it does check, the question is
// only asked twice.
// Delete when: setMouseGrabEnabled() gives false for a grab the server refused; the picker's
// own check of that result is then enough.
bool PointerGrabRefused(QWindow* window);

} // namespace plix
