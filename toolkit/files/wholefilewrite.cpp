#include "wholefilewrite.h"

#include <QSaveFile>

namespace plix {

namespace {

// A write that the system ends part of the way through (the disk filling up) comes back from
// QFileDevice as the count written, with the system's error dropped; writing the rest then fails
// at once, nothing written, and that failure carries the error, the reason the user is shown.
bool WriteAll(QSaveFile& file, const QByteArray& bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const qint64 now = file.write(bytes.constData() + written, bytes.size() - written);
        if (now <= 0)
            return false;
        written += static_cast<qsizetype>(now);
    }
    return true;
}

} // namespace

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* why) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !WriteAll(file, bytes) ||
        !file.flush() || file.error() != QFileDevice::NoError) {
        if (why)
            *why = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (why)
            *why = file.errorString();
        return false;
    }
    return true;
}

} // namespace plix
