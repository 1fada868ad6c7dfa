#pragma once

#include <QString>
#include <QVariant>

namespace plix {

// What a window makes of a text pasted or dropped on one of its controls: its reading of the
// text, handed back whole when the control takes the paste, or an invalid QVariant for text the
// control handles as typed. A control reads a text once per paste, drop or drag, so that a long
// page costs one reading however the text arrives.
using PasteReader = QVariant (*)(const QString& text);

} // namespace plix
