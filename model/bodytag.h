#pragma once

#include "colorgroup.h"

#include <string>

namespace plix {

// One component as two upper-case hexadecimal digits ("00".."FF").
std::string StartHx(Component con);

// The 83-character "<body bgcolor=#RRGGBB ... ></body>" text, digits taken from the components.
std::string BuildBodyTag(const BodyColors& colors);

} // namespace plix
