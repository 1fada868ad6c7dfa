#include "clipboard.h"

#include "clipboardmimedata.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>

#include <algorithm>

namespace plix {

void ReplaceClipboardText(const QString& text) {
    // A mime data object holding nothing but text, so no other format is ever offered. It takes
    // the clipboard over in one step: emptied first, the clipboard would have no owner for a
    // moment, and a clipboard manager (xclipboard, and those that restore their copy when the
    // clipboard empties) would take it back with its old text, ahead of the program.
    QMimeData* data = ClipboardMimeData::ForNextCopy();
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

QString ReadClipboardText(QClipboard::Mode mode) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    if (!data)
        return {};
    // One question for the formats; the answer is kept for the text's own question.
    const QStringList formats = data->formats();
    const bool text = std::any_of(formats.cbegin(), formats.cend(), [](const QString& format) {
        return format == u"text/plain" || format.startsWith(QLatin1String("text/plain;"));
    });
    return text ? data->text() : QString();
}

} // namespace plix
