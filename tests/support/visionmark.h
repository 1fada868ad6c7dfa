#pragma once

#include "model/visionsimulation.h"

#include <QString>

namespace plix {
class Form1;
}

namespace plix::test {

// The deficiency's name as the Alink label draws it, against the same label with normal vision
// and the window's own colors (greys, which every simulation leaves as they are): every pixel
// that differs lies below the caption's ink and inside what the box's lines leave open of the
// label, the name fills the strip's height or its width to within a pixel, and it is drawn in
// black or white, whichever stands out more. Gives what is wrong, or nothing. Normal vision is
// chosen again after.
QString VisionMarkFault(Form1& form, VisionDeficiency deficiency);

} // namespace plix::test
