#pragma once

class QWidget;

namespace plix {

// A control's context menu made of the actions it holds, as Qt::ActionsContextMenu makes it,
// but with their tooltips shown: a disabled entry says there why it is disabled.
class ActionsMenu {
public:
    static void Attach(QWidget* control);
};

} // namespace plix
