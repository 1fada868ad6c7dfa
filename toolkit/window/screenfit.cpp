/*
 * Fits a frame into an area by clamping its horizontal and vertical starts independently.
 */
#include "screenfit.h"

#include <algorithm>

namespace plix {

namespace {

int FittedStart(int start, int length, int areaStart, int areaLength) {
    // Without this, a longer length would put std::clamp's upper bound below its lower one, which
    // is undefined behavior.
    if (length >= areaLength)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

} // namespace

QPoint FittedTopLeft(const QRect& frame, const QRect& available) {
    return {FittedStart(frame.x(), frame.width(), available.x(), available.width()),
            FittedStart(frame.y(), frame.height(), available.y(), available.height())};
}

} // namespace plix
