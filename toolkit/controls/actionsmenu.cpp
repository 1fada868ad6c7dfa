#include "actionsmenu.h"

#include "platform/wayland/framesyncedclose.h"

#include <QMenu>
#include <QWidget>

namespace plix {

void ActionsMenu::Attach(QWidget* control) {
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(control, &QWidget::customContextMenuRequested, control,
                     [control](const QPoint& at) {
                         if (control->actions().isEmpty())
                             return;
                         auto* menu = new QMenu(control);
                         menu->setAttribute(Qt::WA_DeleteOnClose);
                         menu->setToolTipsVisible(true);
                         menu->addActions(control->actions());
                         FrameSyncedClose::Install(menu);
                         menu->popup(control->mapToGlobal(at));
                     });
}

} // namespace plix
