#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>

namespace plix {

void ReplaceClipboardText(const QString& text) {
    // A mime data object holding nothing but text, so no other format is ever offered. It takes
    // the clipboard over in one step: emptied first, the clipboard would have no owner for a
    // moment, and a clipboard manager (xclipboard, and those that restore their copy when the
    // clipboard empties) would take it back with its old text, ahead of the program.
    auto* data = new QMimeData;
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

QString ReadClipboardText(QClipboard::Mode mode) {
    return ReadMimeText(QGuiApplication::clipboard()->mimeData(mode));
}

QString ReadMimeText(const QMimeData* data) {
    if (!data)
        return {};
    // One question for the formats; the answer is kept for the text's own question, which is
    // then asked, as QClipboard::text() asks it, for the raw bytes of plain text.
    const QStringList formats = data->formats();
    QString format = QStringLiteral("text/plain");
    if (!formats.contains(format)) {
        const auto found =
            std::find_if(formats.cbegin(), formats.cend(), [](const QString& offered) {
                return offered.startsWith(QLatin1String("text/plain;"));
            });
        if (found == formats.cend())
            return {};
        format = *found;
    }
    const QByteArray bytes = data->data(format);
    const auto encoding = QStringConverter::encodingForData(bytes);
    return QStringDecoder(encoding.value_or(QStringConverter::Utf8)).decode(bytes);
}

} // namespace plix
