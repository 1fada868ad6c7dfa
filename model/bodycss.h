#pragma once

#include "colorgroup.h"

#include <string>

namespace plix {

// The five colors as the style sheet that gives a page what the body tag's attributes give it:
// four rules, each on a line of its own ending with a line feed, with the hex digits as the tag
// writes them.
std::string BuildBodyCss(const BodyColors& colors);

} // namespace plix
