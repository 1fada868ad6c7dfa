#include "clipboardmimedata.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMimeData>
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
    // What the program owns in each mode now. Held for the process's life: Qt keeps the last one
    // until the process ends, and leak checkers count it as reachable from here.
    static const QMimeData* held[] = {nullptr, nullptr};
    QObject::connect(
        clipboard, &QClipboard::changed, clipboard, [clipboard](QClipboard::Mode mode) {
            if (mode != QClipboard::Clipboard && mode != QClipboard::Selection)
                return;
            const bool owned = mode == QClipboard::Clipboard ? clipboard->ownsClipboard()
                                                             : clipboard->ownsSelection();
            const QMimeData* now = owned ? clipboard->mimeData(mode) : nullptr;
            const QMimeData*& before = held[mode == QClipboard::Clipboard ? 0 : 1];
            if (before == now)
                return;
            // Qt has deleted the data source that offered it, and nothing of Qt's refers to it now.
            // Later, not now: whoever replaced it may be reading it still.
            if (before)
                const_cast<QMimeData*>(before)->deleteLater();
            before = now;
        });
}

} // namespace plix
