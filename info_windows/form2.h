#pragma once

#include "fixedwindow.h"

namespace plix {

// The About window: the program's name, version, authorship and logo; its OK button closes it.
class Form2 : public FixedWindow {
    Q_OBJECT

public:
    Form2();
};

} // namespace plix
