#include "westondesktop.h"

#include "e2etools.h"

#include <QColor>
#include <QDir>
#include <QTemporaryDir>

#include <cmath>

namespace plix::e2e {

namespace {

// A plain background, so that windows stand out on the pictures.
constexpr QRgb kBackground = 0xff204060;

} // namespace

bool WestonDesktop::start() {
    if (scale_ != std::floor(scale_)) {
        qWarning("weston's headless output takes whole scales only, not %g", scale_);
        return false;
    }
    if (!compositor_.prepare())
        return false;
    // No animations: the desktop's fade-in at start goes on for a while in steps too small for
    // two pictures in a row to tell apart, so a picture could settle while the desktop was still
    // a shade dark.
    const QString config = compositor_.writeFile(
        QStringLiteral("weston.ini"),
        QStringLiteral("[core]\nidle-time=0\n"
                       "[shell]\nbackground-image=\nbackground-color=0x%1\npanel-position=none\n"
                       "animation=none\nclose-animation=none\nstartup-animation=none\n"
                       "focus-animation=none\n")
            .arg(kBackground, 8, 16, QLatin1Char('0'))
            .toUtf8());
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

QImage WestonDesktop::pictureOfWindow(const QString&, QSize client) const {
    // The window with whatever title bar Qt gives it: Qt's own, or from Qt 6.8 GNOME's
    // (Adwaita's) where the desktop is GNOME, which is of another size.
    const QSize inner = client * int(scale_);
    QRect frame;
    const QImage shot = WaitForSettledPicture(
        [&] { return grabScreen(); },
        [&](const QImage& picture) {
            QImage background(picture.size(), picture.format());
            background.fill(QColor::fromRgb(kBackground));
            frame = ChangedArea(background, picture);
            return frame.width() > inner.width() && frame.height() > inner.height();
        },
        10000);
    return shot.isNull() ? QImage() : shot.copy(frame);
}

} // namespace plix::e2e
