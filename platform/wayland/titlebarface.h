#pragma once

#include <string>
#include <vector>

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
    // Before the application object is made: the families to let through from the start where
    // Qt will draw Adwaita's title bars, GNOME's usual title-bar font and GTK's own default, so
    // that the usual desktop costs no second reading of the faces.
    static std::vector<std::string> ExpectedFamilies();
    // Once the application object is made, before the first window: the theme's title-bar font
    // too, where it is another.
    static void LetThrough();
};

} // namespace plix
