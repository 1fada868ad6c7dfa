#pragma once

#include <QString>

namespace plix::e2e {

// The windows' titles and the tag a fresh start copies, as a person reads them: spelled out
// here rather than taken from the program, so that a change to them is one the tests see.
inline const QString kMainTitle = QStringLiteral("Plix <body>");
inline const QString kHelpTitle = QStringLiteral("Help");
inline const QString kAboutTitle = QStringLiteral("About Plix <body>");
inline const QString kDefaultTag = QStringLiteral(
    "<body bgcolor=#FFFFFF text=#000000 link=#000000 vlink=#000000 alink=#000000></body>");

} // namespace plix::e2e
