#pragma once

#include <QPushButton>

namespace plix {

// A push button that is never a default or auto-default button, so Enter and Escape keep no
// window-wide meaning. It clicks when pressed with the mouse, or from the keyboard while it has
// the focus: with Space, as every Qt button does, and with Return or keypad Enter, which
// QPushButton takes only in a dialog.
class PushButton : public QPushButton {
    Q_OBJECT

public:
    explicit PushButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace plix
