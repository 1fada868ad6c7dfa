#pragma once

namespace plix {

// Users saw: on GNOME's Wayland with Qt 6.8, the title in the title bar that Qt draws in
//   Adwaita's style showed in the program's Arial stand-in rather than in the desktop's
//   title-bar font: the program lets fontconfig offer only the faces its windows draw with
//   (DrawnFaces), and Qt's Adwaita decoration asks for the theme's title-bar font, else
//   Cantarell.
// Upstream: none to wait for; the decoration is Qt's own, new in 6.8, and right to ask for the
//   desktop's font.
// Gate: Qt 6.8 or later, on Wayland, where Qt draws the title bars with its Adwaita decoration
//   (a GNOME desktop, or QT_WAYLAND_DECORATION=adwaita) and the faces are limited.
// Delete when: the program no longer limits the faces fontconfig offers.
//
// There it lets the family fontconfig gives for that font through as well.
class TitleBarFace {
public:
    // Run once the application object is made, before the first window.
    static void LetThrough();
};

} // namespace plix
