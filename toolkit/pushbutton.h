#pragma once

#include <QPushButton>

namespace plix {

// A push button that is never a default or auto-default button, so Enter and Escape keep no
// window-wide meaning. It clicks when pressed with the mouse, or with Space while focused.
class PushButton : public QPushButton {
    Q_OBJECT

public:
    explicit PushButton(QWidget* parent = nullptr);
};

} // namespace plix
