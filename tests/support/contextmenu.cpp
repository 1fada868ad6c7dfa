/*
 * Sends a control a context-menu event and collects the menu's actions from a timer, since
 * delivery of the event may not return until the menu closes. The timer's handler and the code
 * after the event share the list and the flag that a menu was seen.
 */
#include "contextmenu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace plix::test {

QList<QAction*> ContextMenuActions(QWidget* control) {
    QList<QPointer<QAction>> up;
    bool seen = false;
    // A menu may run a loop of its own until it closes, or open and return at once.
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, control, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Kept as guarded pointers: an action deleted with its menu turns null and is skipped when
        // the result is built.
        for (QAction* action : menu->actions())
            up << action;
        seen = true;
        look.stop();
        menu->close();
    });
    look.start();
    const QPoint middle = control->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, middle, control->mapToGlobal(middle));
    QApplication::sendEvent(control, &event);
    // Without the flag the wait would end at once if the menu were yet to open, as no popup is up
    // then either.
    if (!QTest::qWaitFor([&] { return seen && !QApplication::activePopupWidget(); }))
        qWarning("no context menu opened on %s", qPrintable(control->objectName()));
    look.stop();
    control->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(control->window()))
        qWarning("the window did not become active again");
    QList<QAction*> actions;
    for (const QPointer<QAction>& action : up)
        if (action)
            actions << action;
    return actions;
}

} // namespace plix::test
