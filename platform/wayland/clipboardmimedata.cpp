#include "clipboardmimedata.h"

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

QMimeData* ClipboardMimeData::ForNextCopy() {
    if (!QtKeepsEveryMimeData())
        return new QMimeData;
    // Never freed: Qt may still send it to a program that pastes until the process ends. A pointer
    // held for the process's life, so leak checkers count it as reachable.
    static QMimeData* const reused = new QMimeData;
    // Emptied, or Qt's UTF-8 copy of the previous text would stay beside the new text.
    reused->clear();
    return reused;
}

} // namespace plix
