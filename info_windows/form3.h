#pragma once

#include "fixedwindow.h"

namespace plix {

// The Help window: fixed text on what the program is for; its OK button closes it.
class Form3 : public FixedWindow {
    Q_OBJECT

public:
    Form3();
};

} // namespace plix
