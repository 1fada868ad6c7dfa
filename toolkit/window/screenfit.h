#pragma once

#include <QPoint>
#include <QRect>

namespace plix {

// Where a window's frame goes so that it lies inside the screen's available area: where it fits
// it stays; else it moves the least distance that makes it fit, and on an axis where it is
// larger than the area it goes to the area's top or left edge.
QPoint FittedTopLeft(const QRect& frame, const QRect& available);

} // namespace plix
