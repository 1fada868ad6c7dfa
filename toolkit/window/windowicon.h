#pragma once

#include <QIcon>
#include <QString>

namespace plix {

// The window icon drawn as ":/<name>-32.indexed" at 32 x 32, the size the layouts give, with
// ":/<name>-64.indexed" and "-128.indexed" for taskbars and switchers on dense screens, each made
// into a pixmap only when asked for (IndexedIconEngine). One icon per name for the whole run,
// shared by every window of a kind.
QIcon WindowIcon(const QString& name);

} // namespace plix
