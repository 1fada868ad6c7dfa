#pragma once

namespace plix {

// Users saw: on Wayland the program's memory grew with every click or key that moved the focus
//   from one control to another, and with every Help and About opened (seen with Qt 6.4.2 under
//   sway): whenever the focus moved, even inside a window already active, Qt asked the compositor
//   to activate the window again, and each request made an activation token whose Wayland object
//   was never freed.
// Upstream: qtwayland d94a128c (2fa2a518 on its development branch), "Client: Stop requesting
//   activation on every focus object change", first released in 6.5.0. The token's object is
//   freed only from 6.8.0 on (qtwayland 5085fa08, "Make sure wayland object destructors are
//   called"), so a window asked to come to the front still costs one until then.
// Gate: the running Qt before 6.5.0, on Wayland.
// Delete when: the oldest Qt the program supports is 6.5.0.
//
// There the program undoes the connection Qt's Wayland plugin makes, as 6.5.0 removed it: the
// plugin's handler of the application's focusObjectChanged signal, the only one with the
// application as receiver when the application object has just been made. A window shown or
// asked to come to the front (activateWindow()) still asks the compositor for the activation.
class FocusActivation {
public:
    // Right after the application object is made: stops the activation requests at every focus
    // change where the running Qt makes them; elsewhere it does nothing.
    static void StopRequestsOnFocusChange();
    // Whether the running Qt asks for the focus window's activation at every focus change.
    static bool QtRequestsActivationOnFocusChange();
};

} // namespace plix
