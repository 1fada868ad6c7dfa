#pragma once

#include "waylandcompositor.h"

#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>

namespace plix::e2e {

// The one place that knows how a headless sway of the tests' own is started, for the end-to-end
// suites (SwayDesktop) and, through plix-headless-sway, for the benchmarks and soaks: one
// headless output with no X server, software rendering, no input devices but those a client
// adds, its IPC socket beside its Wayland socket, run as nobody under root (WaylandCompositor),
// and up once both sockets are there.
class HeadlessSway {
public:
    // In a temporary folder of its own.
    HeadlessSway() = default;
    // In FOLDER, which is kept (plix-headless-sway's callers own it).
    explicit HeadlessSway(const QString& folder)
        : compositor_(folder) {}

    // How sway applies a change of its layout (a window opened, closed, moved, focused).
    enum class Changes {
        // As on a desktop: once every window taking part has answered, meanwhile showing each as
        // a picture of itself that takes no pointer input (sway's atomic transactions).
        WaitForClients,
        // At once (sway's debug flag noatomic): the pointer always reaches the windows that the
        // tree has, so a click driven from outside just after a change is never lost to it.
        AtOnce,
    };

    // Starts sway with one output of MODE device pixels at SCALE and the caller's own lines after
    // the common ones in its configuration, and waits until it is up. On failure it says why on
    // the log (sway's own output among it) and gives false.
    bool start(QSize mode, double scale, const QStringList& configLines,
               Changes changes = Changes::WaitForClients);

    // The runtime folder sway runs in.
    QString folder() const { return compositor_.folder(); }
    // Its Wayland socket and its IPC socket (swaymsg -s, SWAYSOCK).
    QString socket() const;
    QString ipc() const;
    // A folder of the caller's own beside sway's.
    QString testFolder() const { return compositor_.testFolder(); }
    // What a native client of this sway needs: its sockets, a runtime folder, Qt's Wayland
    // plugin, none of the desktop the caller runs in.
    QProcessEnvironment clientEnvironment() const;
    // Sway's process, once started.
    const QProcess* process() const { return compositor_.process(); }

private:
    WaylandCompositor compositor_;
};

} // namespace plix::e2e
