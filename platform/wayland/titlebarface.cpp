#include "titlebarface.h"

#include "platform/fonts/drawnfaces.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QVersionNumber>

namespace plix {

namespace {

// Where Qt's Wayland plugin will draw title bars with its Adwaita decoration: it picks that
// decoration for a GNOME desktop unless told another, and draws none where told not to or
// where the compositor draws them (CompositorTitleBars then has said so, before Qt 6.8).
bool AdwaitaTitleBars() {
    if (QLibraryInfo::version() < QVersionNumber(6, 8, 0) ||
        !QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
        qgetenv("QT_WAYLAND_DISABLE_WINDOWDECORATION") == "1")
        return false;
    const QByteArray decoration = qgetenv("QT_WAYLAND_DECORATION");
    if (!decoration.isEmpty())
        return decoration == "adwaita";
    return qgetenv("XDG_CURRENT_DESKTOP").split(':').contains("GNOME");
}

} // namespace

void TitleBarFace::LetThrough() {
    if (!AdwaitaTitleBars())
        return;
    // The theme's title-bar font, where it has one, and the decoration's own fallback.
    const QString family = QFontDatabase::systemFont(QFontDatabase::TitleFont).family();
    std::vector<std::string> families = {"Cantarell"};
    if (!family.isEmpty())
        families.push_back(family.toStdString());
    DrawnFaces::AlsoLetThrough(families);
}

} // namespace plix
