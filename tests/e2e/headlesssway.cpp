/*
 * Builds sway's command line, configuration and environment, and leaves the folder, the files and
 * the process itself to the WaylandCompositor it holds. Both socket paths are worked out from that
 * folder rather than asked of sway, so start(), its wait and the clients' environment agree on
 * them.
 */
#include "headlesssway.h"

namespace plix::e2e {

QString HeadlessSway::socket() const {
    // Sway names its socket wayland-1, the first free name in its own runtime folder.
    return compositor_.folder() + QStringLiteral("/wayland-1");
}

// Sway doesn't choose this path: start() hands it over in SWAYSOCK, and clientEnvironment() gives
// clients the same one.
QString HeadlessSway::ipc() const {
    return compositor_.folder() + QStringLiteral("/ipc");
}

bool HeadlessSway::start(QSize mode, double scale, const QStringList& configLines,
                         Changes changes) {
    if (!compositor_.prepare())
        return false;
    // The caller's lines come last, so they can override the common ones where sway lets a later
    // line win. A mode of 800 by 600 at scale 1.5 gives "output HEADLESS-1 mode 800x600 scale 1.5"
    // as the first line.
    const QString config =
        compositor_.writeFile(QStringLiteral("config"),
                              (QStringList{QStringLiteral("output HEADLESS-1 mode %1x%2 scale %3")
                                               .arg(mode.width())
                                               .arg(mode.height())
                                               .arg(scale),
                                           QStringLiteral("xwayland disable")} +
                               configLines)
                                  .join(u'\n')
                                  .append(u'\n')
                                  .toUtf8());
    if (config.isEmpty()) {
        qWarning("cannot write sway's configuration into %s", qPrintable(folder()));
        return false;
    }
    QProcessEnvironment environment = compositor_.environment();
    environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    environment.insert(QStringLiteral("WLR_HEADLESS_OUTPUTS"), QStringLiteral("1"));
    environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    // Set after the compositor's environment is copied, so it replaces any SWAYSOCK there; a sway
    // the caller runs in is not the one meant.
    environment.insert(QStringLiteral("SWAYSOCK"), ipc());
    QStringList command{QStringLiteral("sway"), QStringLiteral("-c"), config};
    if (changes == Changes::AtOnce)
        command << QStringLiteral("-D") << QStringLiteral("noatomic");
    return compositor_.launch(command, environment, socket(), {socket(), ipc()});
}

QProcessEnvironment HeadlessSway::clientEnvironment() const {
    QProcessEnvironment environment = compositor_.clientEnvironment();
    environment.insert(QStringLiteral("SWAYSOCK"), ipc());
    return environment;
}

} // namespace plix::e2e
