#pragma once

#include <QImage>
#include <QRect>
#include <QString>

namespace plix::test {

// Checks on a picture of a window's client area, whether taken in the process or from the X
// server. Rectangles are in logical pixels; the picture may be at any device pixel ratio. Each
// gives an empty string when the picture is right, or else what is wrong with it.

// A preview label's caption on its white back: the ink is black or the grays its smoothing
// makes, never a tint and never a light color that could vanish on white.
QString CaptionInkIsBlack(const QImage& window, QRect label);
// Every pixel of a box line is black, but for its ends, where the lines it meets may lie over it.
QString LineIsBlack(const QImage& window, QRect line);
// A field holding "255" shows three separate digits, none cut by or touching its border.
QString ShowsThreeWholeDigits(const QImage& window, QRect field);
// A label's text ends above the label's lower edge, so no line of it is cut in half.
QString TextEndsInside(const QImage& window, QRect label);

} // namespace plix::test
