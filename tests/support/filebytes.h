#pragma once
// A file's bytes, as the tests that save pages write them and compare them.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace plix::test {

// The file's bytes, or "<unreadable>" where it cannot be read, so that a comparison fails and
// shows why.
inline QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Whether the file, made anew or emptied, now holds all of the bytes.
inline bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace plix::test
