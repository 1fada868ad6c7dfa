#include "colorgroup.h"

namespace plix {

BodyColors DefaultBodyColors() {
    BodyColors colors;
    for (int group = 0; group < kGroupCount; ++group)
        colors[group] = kColorGroups[group].defaults;
    return colors;
}

} // namespace plix
