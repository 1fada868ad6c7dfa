#pragma once

#include "toolkit/window/fixedwindow.h"

#include <vector>

namespace plix {

WindowSpec Form3Window();
// The window's controls in stacking order, top first.
std::vector<ControlSpec> Form3Controls();

// The Help window: fixed text on what the program is for; its OK button closes it.
class Form3 : public FixedWindow {
    Q_OBJECT

public:
    Form3();
};

} // namespace plix
