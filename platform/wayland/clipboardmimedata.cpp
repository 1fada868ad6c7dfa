#include "clipboardmimedata.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMimeData>
#include <QTimer>
#include <QVersionNumber>

namespace plix {

bool ClipboardMimeData::QtKeepsEveryMimeData() {
    // The clipboard is the running Qt's Wayland plugin's, whatever Qt this was built with.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
           QLibraryInfo::version() < QVersionNumber(6, 5, 2);
}

void ClipboardMimeData::FreeWhenReplaced() {
    if (!QtKeepsEveryMimeData())
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Lives as long as the clipboard; what it holds last, Qt keeps until the process ends.
    auto* watch = new ClipboardMimeData(clipboard);
    connect(clipboard, &QClipboard::changed, watch, [clipboard, watch](QClipboard::Mode mode) {
        if (mode != QClipboard::Clipboard && mode != QClipboard::Selection)
            return;
        const bool owned =
            mode == QClipboard::Clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection();
        watch->holds(mode, owned ? clipboard->mimeData(mode) : nullptr);
    });
}

ClipboardMimeData::ClipboardMimeData(QObject* parent)
    : QObject(parent) {}

void ClipboardMimeData::holds(QClipboard::Mode mode, const QMimeData* data) {
    if (mode != QClipboard::Clipboard && mode != QClipboard::Selection)
        return;
    const int index = mode == QClipboard::Clipboard ? 0 : 1;
    QPointer<const QMimeData>& before = held_[index];
    // Another program's text, or none: Qt may still hold the program's last one, to free it
    // when the next one is set, so it is left to the program's next one.
    if (!data || before == data)
        return;
    QPointer<const QMimeData> replaced = before;
    before = data;
    if (!replaced)
        return;
    // Later, not now: whoever replaced it may be reading it still, and a Qt that frees it does so
    // as the next one is set, before anyone is told.
    QTimer::singleShot(0, this, [this, replaced, index] {
        // Held still in the other mode, it is not let go of.
        if (replaced && replaced != held_[1 - index])
            delete replaced.data();
    });
}

} // namespace plix
