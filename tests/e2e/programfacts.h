#pragma once

#include <QRect>
#include <QString>

namespace plix::e2e {

// What a person reads and measures on the program: the windows' titles and the places their
// client areas open at, the names desktops know it by, and the tag a fresh start copies. Spelled
// out here, once, rather than taken from the program, so that a change to them is one the tests
// see; where a control lies inside a window comes from its layout instead (layoutplaces.h).
inline const QString kMainTitle = QStringLiteral("Plix <body>");
inline const QString kHelpTitle = QStringLiteral("Help");
inline const QString kAboutTitle = QStringLiteral("About Plix <body>");

// Where each window's client area opens on a desktop that leaves it at the place the program
// stores, in logical pixels at 96 dpi; its size is the client size on every desktop.
inline const QRect kMainPlace(111, 155, 601, 274);
inline const QRect kHelpPlace(157, 116, 289, 285);
inline const QRect kAboutPlace(152, 164, 461, 250);

// The application's name on the accessibility bus, and the desktop entry its windows name, by
// which docks and window lists find its icon.
inline const QString kApplicationName = QStringLiteral("plix-body");
inline const QString kDesktopEntry = QStringLiteral("org.example.plixbody");

inline const QString kDefaultTag = QStringLiteral(
    "<body bgcolor=#FFFFFF text=#000000 link=#000000 vlink=#000000 alink=#000000></body>");
// The default tag with one attribute's text replaced: "text=#000000" to "text=#140000".
inline QString DefaultTagWith(const QString& from, const QString& to) {
    return QString(kDefaultTag).replace(from, to);
}

} // namespace plix::e2e
