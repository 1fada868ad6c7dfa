#pragma once

#include "toolkit/window/fixedwindow.h"

#include <vector>

namespace plix {

WindowSpec Form2Window();
// The window's controls in stacking order, top first.
std::vector<ControlSpec> Form2Controls();

// The About window: the program's name, version, authorship and logo; its OK button closes it.
class Form2 : public FixedWindow {
    Q_OBJECT

public:
    Form2();
};

} // namespace plix
