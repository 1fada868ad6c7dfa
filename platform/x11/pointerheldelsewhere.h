#pragma once

class QWindow;

namespace plix {

// Whether another X client holds the pointer, asked of the X server with the window given.
//
// What users saw: with another program holding the pointer (a screenshot tool choosing an area,
// another program's open menu), Pick From Screen began anyway: no crosshair, clicks went to the
// other program, and the keyboard was the picker's until Escape, so the window seemed to ignore
// every key.
// Upstream: none yet. On X servers with XInput 2 (all current ones), Qt's xcb platform grabs the
// pointer with XIGrabDevice and counts any reply as success, whatever its status says
// (QXcbConnection::xi2SetMouseGrabEnabled in qtbase, the same from Qt 6.4 to the current
// development branch), so QWindow::setMouseGrabEnabled() gives true for a refused grab.
// The gate: every Qt release the program builds with, since none checks the status.
// What lets it go: setMouseGrabEnabled() giving false for a grab the server refused; then the
// picker's own check of that result is enough.
//
// The question is a core pointer grab of the window's, let go at once: the server refuses it
// only where another client holds the pointer.
bool PointerHeldElsewhere(QWindow* window);

} // namespace plix
