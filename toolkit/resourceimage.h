#pragma once

#include <QImage>
#include <QString>

namespace plix {

// An image compiled into the program (":/name.png", ".xpm", ".bmp"), read by Qt's own reader
// for the format its name gives. Left to guess, Qt's image reader first loads every image
// format plugin installed (GIF, JPEG, SVG with its library, ...) to ask each whether it wants
// the file, which costs a start-up several milliseconds for formats the program never reads.
QImage ReadResourceImage(const QString& path);

} // namespace plix
