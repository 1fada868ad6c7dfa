#pragma once

namespace plix {

// Qt's Wayland plugin before 6.8 decides whether it can draw title bars by setting up its EGL
// buffer integration, which loads Mesa's whole GL stack (tens of libraries, LLVM among them)
// into a program that draws only in software: about 50 MiB and a good part of the start-up.
// Where the compositor draws the title bars itself (it offers xdg-decoration: sway, KDE), Qt
// draws none anyway, and Qt's own switch against its title bars skips that set-up. Qt 6.8 no
// longer sets up EGL for the question (qtwayland 3652666c, "QWaylandDisplay: Allow software-only
// deco and don't init GL needlessly", relanded as 4c2fd790 for 6.8.0), so nothing is done there.
class CompositorTitleBars {
public:
    // Run before the application object is made. Leaves everything as it is where the user set
    // one of Qt's own Wayland variables, where Qt will not run on Wayland, or where the display
    // cannot be asked within a moment.
    static void Prepare();
};

} // namespace plix
