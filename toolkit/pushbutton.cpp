#include "pushbutton.h"

namespace plix {

PushButton::PushButton(QWidget* parent)
    : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

} // namespace plix
