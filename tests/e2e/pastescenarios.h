#pragma once

#include <QString>

namespace plix::e2e {

// The rows of the pasted-colors scenario, the same on every desktop: the control clicked first,
// where the paste goes; the keys that paste (none: the middle button pastes the selection, a
// row only desktops with a selection get); the text pasted; the tag Copy then gives.
void AddPastedColorRows(bool withSelection);

} // namespace plix::e2e
