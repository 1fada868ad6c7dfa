#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace plix {

// An image compiled into the program (":/name.bmp", ".png", ".xpm"), read by Qt's own reader
// for the format its name gives. Left to guess, Qt's image reader first loads every image
// format plugin installed (GIF, JPEG, SVG with its library, ...) to ask each whether it wants
// the file, which costs a start-up several milliseconds for formats the program never reads.
QImage ReadResourceImage(const QString& path);

// A picture of few colors in the form the resource generator writes as ".indexed" (its width and
// height, its colors, then one color index per pixel), made into an image with nothing to
// decode: the window icons, which every start needs, cost it next to nothing this way, where a
// PNG's would cost it the inflating and the PNG library's pages. A null image where BYTES are
// not of that form.
QImage IndexedImage(QByteArrayView bytes);

// IndexedImage() of the uncompressed resource at PATH (":/name.indexed").
QImage ReadIndexedImage(const QString& path);

} // namespace plix
