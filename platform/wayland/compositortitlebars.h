#pragma once

namespace plix {

// Users saw: a slow start and tens of MiB more memory on Wayland: to decide whether it can draw
//   title bars, Qt's Wayland plugin sets up its EGL buffer integration, which loads Mesa's whole
//   GL stack (LLVM among it) into a program that draws only in software, even where the
//   compositor draws the title bars itself (it offers xdg-decoration: sway, KDE).
// Upstream: qtwayland 3652666c, "QWaylandDisplay: Allow software-only deco and don't init GL
//   needlessly", relanded as 4c2fd790, first released in 6.8.0.
// Gate: Qt before 6.8, Wayland, a compositor that offers zxdg_decoration_manager_v1, and none of
//   Qt's own Wayland decoration or buffer variables set by the user.
// Delete when: the oldest Qt the program supports is 6.8.
//
// There it sets Qt's own switch against its title bars, which skips that set-up; the
// compositor draws them anyway.
class CompositorTitleBars {
public:
    // Run before the application object is made. Leaves everything as it is where the user set
    // one of Qt's own Wayland variables, where Qt will not run on Wayland, or where the display
    // cannot be asked within a moment.
    static void Prepare();
};

} // namespace plix
