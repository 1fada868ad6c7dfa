#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace plix {

// Layouts are stored in twips (1/1440 inch). Qt's logical pixels are 1/96 inch, so 15 twips make
// one logical pixel and Qt's own high-DPI scaling takes it from there.
inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
    return twips / kTwipsPerPixel;
}

inline QPoint TwipsPoint(int x, int y) {
    return {TwipsToPixels(x), TwipsToPixels(y)};
}
inline QSize TwipsSize(int width, int height) {
    return {TwipsToPixels(width), TwipsToPixels(height)};
}
inline QRect TwipsRect(int x, int y, int width, int height) {
    return {TwipsPoint(x, y), TwipsSize(width, height)};
}

} // namespace plix
