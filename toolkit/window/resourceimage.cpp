#include "resourceimage.h"

#include <QFileInfo>
#include <QImageReader>
#include <QResource>

#include <array>

namespace plix {

QImage ReadResourceImage(const QString& path) {
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    // With a format named and no guessing, the reader goes straight to the built-in handler.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage IndexedImage(QByteArrayView bytes) {
    constexpr qsizetype kHeader = 5;
    if (bytes.size() < kHeader)
        return {};
    const auto* data = reinterpret_cast<const uchar*>(bytes.data());
    const int width = data[0] << 8 | data[1];
    const int height = data[2] << 8 | data[3];
    const int colorCount = data[4];
    if (width == 0 || height == 0 ||
        bytes.size() != kHeader + 4 * colorCount + qsizetype(width) * qsizetype(height))
        return {};
    std::array<QRgb, 256> colors{};
    for (int i = 0; i < colorCount; ++i) {
        const uchar* c = data + kHeader + 4 * i;
        colors[size_t(i)] = qPremultiply(qRgba(c[0], c[1], c[2], c[3]));
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    const uchar* indices = data + kHeader + 4 * colorCount;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const uchar index = *indices++;
            if (index >= colorCount)
                return {};
            line[x] = colors[index];
        }
    }
    return image;
}

QImage ReadIndexedImage(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return IndexedImage(QByteArrayView(resource.data(), resource.size()));
}

} // namespace plix
