#pragma once

#include <QClipboard>
#include <QString>

class QMimeData;

namespace plix {

// Replaces whatever the system clipboard held, in every format, with the text as plain text.
void ReplaceClipboardText(const QString& text);

// The clipboard's (or the selection's) text, asked of its owner once for its formats and once
// for the text. An owner that does not answer costs one of Qt's waits, not one for each format
// Qt tries: the text is asked for only where the owner has named a text format.
// Users saw: a paste from a clipboard owner that had stopped answering kept the window away for
//   one of Qt's waits for each text format Qt tried, in each read.
// Upstream: none; QClipboard::text() asks the owner for each text format in turn, each with a
//   time limit of its own.
// Gate: none; every paste and every read of the clipboard's text.
// Delete when: QClipboard::text() asks a silent owner once per read.
QString ReadClipboardText(QClipboard::Mode mode = QClipboard::Clipboard);

// The same for a drag's or a drop's data: QMimeData::text() asks the source for two formats in
// turn, each with a wait of its own where the source does not answer.
QString ReadMimeText(const QMimeData* data);

} // namespace plix
