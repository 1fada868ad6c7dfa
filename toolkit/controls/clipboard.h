#pragma once

#include <QString>

namespace plix {

// Empties the system clipboard of every format, then places the text on it as plain text.
void ReplaceClipboardText(const QString& text);

} // namespace plix
