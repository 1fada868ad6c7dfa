#include "westondesktop.h"

#include <QDir>
#include <QTemporaryDir>

#include <cmath>

namespace plix::e2e {

bool WestonDesktop::start() {
    if (scale_ != std::floor(scale_)) {
        qWarning("weston's headless output takes whole scales only, not %g", scale_);
        return false;
    }
    if (!compositor_.prepare())
        return false;
    // A plain background, so that windows stand out on the pictures, and no animations: the
    // desktop's fade-in at start goes on for a while in steps too small for two pictures in a
    // row to tell apart, so a picture could settle while the desktop was still a shade dark.
    const QString config = compositor_.writeFile(
        QStringLiteral("weston.ini"),
        "[core]\nidle-time=0\n"
        "[shell]\nbackground-image=\nbackground-color=0xff204060\npanel-position=none\n"
        "animation=none\nclose-animation=none\nstartup-animation=none\n"
        "focus-animation=none\n");
    if (config.isEmpty())
        return false;
    const QString socket = compositor_.folder() + QStringLiteral("/wayland-plix");
    const int scale = int(scale_);
    // --debug lets the screenshooter in.
    return compositor_.launch(
        {QStringLiteral("weston"), QStringLiteral("--backend=headless-backend.so"),
         QStringLiteral("--use-pixman"), QStringLiteral("--socket=wayland-plix"),
         QStringLiteral("--width=%1").arg(WaylandCompositor::kOutput.width() * scale),
         QStringLiteral("--height=%1").arg(WaylandCompositor::kOutput.height() * scale),
         QStringLiteral("--scale=%1").arg(scale), QStringLiteral("--config=%1").arg(config),
         QStringLiteral("--idle-time=0"), QStringLiteral("--debug")},
        compositor_.environment(), socket, {socket});
}

QImage WestonDesktop::grabScreen() const {
    // The screenshooter writes its picture into its working folder, under a name of its own.
    QTemporaryDir shots(QDir(compositor_.testFolder()).filePath(QStringLiteral("shot-XXXXXX")));
    QProcess shooter;
    shooter.setProcessEnvironment(clientEnvironment());
    shooter.setWorkingDirectory(shots.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0)
        qFatal("weston-screenshooter failed: %s", shooter.readAllStandardError().constData());
    const QStringList pictures = QDir(shots.path()).entryList({QStringLiteral("*.png")});
    if (pictures.isEmpty())
        qFatal("weston-screenshooter wrote no picture");
    return QImage(shots.filePath(pictures.first()));
}

} // namespace plix::e2e
