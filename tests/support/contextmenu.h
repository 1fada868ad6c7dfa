#pragma once

#include <QList>

class QAction;
class QWidget;

namespace plix::test {

// The actions a control's context menu offers, read while the menu is up, as a person sees them
// (those the menu made for itself are gone with it); the window has the keyboard back after.
QList<QAction*> ContextMenuActions(QWidget* control);

} // namespace plix::test
