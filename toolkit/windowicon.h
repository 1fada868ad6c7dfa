#pragma once

#include <QIcon>
#include <QString>

namespace plix {

// The window icon drawn as ":/<name>-32.indexed" at 32 x 32, the size the layouts give, with
// ":/<name>-64.indexed" and "-128.indexed" for taskbars and switchers on dense screens. One icon
// per name for the whole run: the sizes Qt renders from it are cached under the icon's key, so a
// fresh icon for every window opened would fill the pixmap cache with copies.
QIcon WindowIcon(const QString& name);

} // namespace plix
