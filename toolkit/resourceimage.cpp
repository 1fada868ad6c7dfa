#include "resourceimage.h"

#include <QFileInfo>
#include <QImageReader>

namespace plix {

QImage ReadResourceImage(const QString& path) {
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    // With a format named and no guessing, the reader goes straight to the built-in handler.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace plix
