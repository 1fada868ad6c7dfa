#pragma once

#include "fixedwindow.h"
#include "formbuilder.h"

#include <vector>

namespace plix {

WindowSpec Form1Window();

// The 47 controls of the main window in stacking order, top first.
std::vector<ControlSpec> Form1Controls();

} // namespace plix
