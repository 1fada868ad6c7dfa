#include "titlebarface.h"

#include "platform/fonts/drawnfaces.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QVersionNumber>

#include <algorithm>

namespace plix {

namespace {

// The decoration's own fallback, which is GNOME's title-bar font, and GTK's default font, which
// GTK's theme gives where the desktop names none.
const std::vector<std::string> kExpected = {"Cantarell", "Sans"};

// Where Qt's Wayland plugin will draw title bars with its Adwaita decoration: it picks that
// decoration for a GNOME desktop unless told another, and draws none where told not to.
// WAYLAND tells whether Qt runs on Wayland.
bool AdwaitaTitleBars(bool wayland) {
    if (QLibraryInfo::version() < QVersionNumber(6, 8, 0) || !wayland ||
        qgetenv("QT_WAYLAND_DISABLE_WINDOWDECORATION") == "1")
        return false;
    const QByteArray decoration = qgetenv("QT_WAYLAND_DECORATION");
    if (!decoration.isEmpty())
        return decoration == "adwaita";
    return qgetenv("XDG_CURRENT_DESKTOP").split(':').contains("GNOME");
}

// Before the application object: where Qt is told to run on Wayland, or finds a compositor named.
bool WaylandExpected() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return platform.contains("wayland");
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_SOCKET");
}

} // namespace

std::vector<std::string> TitleBarFace::ExpectedFamilies() {
    return AdwaitaTitleBars(WaylandExpected()) ? kExpected : std::vector<std::string>{};
}

void TitleBarFace::LetThrough() {
    if (!AdwaitaTitleBars(QGuiApplication::platformName().startsWith(QLatin1String("wayland"))))
        return;
    // The theme's title-bar font, where it has one; the decoration's fallback is let through
    // already.
    const std::string family =
        QFontDatabase::systemFont(QFontDatabase::TitleFont).family().toStdString();
    if (family.empty() || std::find(kExpected.begin(), kExpected.end(), family) != kExpected.end())
        return;
    std::vector<std::string> families = kExpected;
    families.push_back(family);
    DrawnFaces::AlsoLetThrough(families);
}

} // namespace plix
