#pragma once

#include <QString>

namespace plix {

// Replaces whatever the system clipboard held, in every format, with the text as plain text.
void ReplaceClipboardText(const QString& text);

} // namespace plix
