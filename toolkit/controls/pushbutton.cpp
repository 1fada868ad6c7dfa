#include "pushbutton.h"

#include <QKeyEvent>

namespace plix {

PushButton::PushButton(QWidget* parent)
    : QPushButton(parent) {
    // Outside a dialog these are QPushButton's defaults already; set here so that a button
    // placed in a dialog some day still never becomes a default button.
    setAutoDefault(false);
    setDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier && !event->isAutoRepeat()) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace plix
