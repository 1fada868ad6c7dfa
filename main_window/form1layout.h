#pragma once

#include "toolkit/window/fixedwindow.h"
#include "toolkit/window/formbuilder.h"

#include <vector>

namespace plix {

WindowSpec Form1Window();

// The 47 controls of the main window in stacking order, top first.
std::vector<ControlSpec> Form1Controls();

} // namespace plix
