/*
 * Takes two pictures of one label, with normal vision and under a simulated deficiency, and treats
 * the pixels that differ as the drawn name. The bounds of that difference are tested in turn
 * against the caption's last row, the part of the label the lines leave open and the size of the
 * strip; the first test that fails gives the text returned. Widget geometry is in logical pixels
 * and is scaled to the picture's pixels before the two are compared.
 */
#include "visionmark.h"

#include "main_window/form1.h"
#include "toolkit/controls/colorlabel.h"
#include "toolkit/controls/line.h"

#include <QImage>
#include <QPixmap>

#include <cmath>

namespace plix::test {

namespace {

QImage Grab(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The rows and columns of the label that no line lies over, in its own logical pixels.
QRect OpenPart(const QWidget* label) {
    QRect open = label->rect();
    for (const char* name : {"Line1", "Line2"}) {
        const QRect line = label->parentWidget()
                               ->findChild<Line*>(QString::fromLatin1(name))
                               ->geometry()
                               .translated(-label->pos());
        // The longer side tells a line's direction. QRect's edges are inclusive, hence the - 1: a
        // horizontal line whose top is 40 in the label's coordinates leaves rows up to 39.
        if (line.width() > line.height())
            open.setBottom(std::min(open.bottom(), line.top() - 1));
        else
            open.setRight(std::min(open.right(), line.left() - 1));
    }
    return open;
}

} // namespace

QString VisionMarkFault(Form1& form, VisionDeficiency deficiency) {
    auto* label = form.findChild<ColorLabel*>(QStringLiteral("txtcolor4"));
    form.SimulateVision(VisionDeficiency::Normal);
    const QImage normal = Grab(label);
    form.SimulateVision(deficiency);
    const QImage seen = Grab(label);
    // Reset before the first check, so that every early return leaves the form in normal vision.
    form.SimulateVision(VisionDeficiency::Normal);
    const QString name = QString::fromLatin1(VisionSimulation::Name(deficiency).data());
    if (normal.size() != seen.size())
        return name + QLatin1String(": the label changed its size");
    const double scale = normal.devicePixelRatio();
    // The bottom left pixel stands for the background, so the caption must not reach that corner.
    const QRgb background = normal.pixel(0, normal.height() - 1);

    // Stays -1 for a label without ink, which makes the strip below the full open height.
    int captionBottom = -1;
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x)
            if (normal.pixel(x, y) != background)
                captionBottom = y;
    QRect mark;
    int darkest = 255;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            if (seen.pixel(x, y) != normal.pixel(x, y)) {
                mark |= QRect(x, y, 1, 1);
                darkest = std::min(darkest, qGray(seen.pixel(x, y)));
            }
    if (mark.isEmpty())
        return name + QLatin1String(": no name drawn");
    const QRect open = OpenPart(label);
    // Counts are scaled, not inclusive edges: a right edge of 99 at a ratio of 1.5 gives 100 * 1.5
    // - 1 = 149.
    const QRect openPixels(QPoint(0, 0), QPoint(int(std::lround((open.right() + 1) * scale)) - 1,
                                                int(std::lround((open.bottom() + 1) * scale)) - 1));
    const auto where = [&](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    if (mark.top() <= captionBottom)
        return name + QStringLiteral(": the name at %1 reaches the caption, which ends at row %2")
                          .arg(where(mark))
                          .arg(captionBottom);
    if (!openPixels.contains(mark))
        return name + QStringLiteral(": the name at %1 runs under the lines, past %2")
                          .arg(where(mark), where(openPixels));
    if (mark.right() < openPixels.right() - 2 * scale)
        return name + QStringLiteral(": the name at %1 is not right-aligned in %2")
                          .arg(where(mark), where(openPixels));
    const int stripHeight = openPixels.bottom() - captionBottom;
    // A long name may run out of width before it fills the height, so a low mark passes once it
    // spans half the open width.
    if (mark.height() < stripHeight - 2 * scale - 1 && mark.width() < openPixels.width() / 2)
        return name + QStringLiteral(": the name at %1 is smaller than the strip of %2 rows")
                          .arg(where(mark))
                          .arg(stripHeight);
    // On the window's white the name is black.
    if (darkest > 64)
        return name + QStringLiteral(": the name's ink is %1 on a background of %2")
                          .arg(darkest)
                          .arg(qGray(background));
    return {};
}

} // namespace plix::test
