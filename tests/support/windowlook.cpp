#include "windowlook.h"

#include <QColor>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace plix::test {

namespace {

QRect DevicePixels(const QImage& window, QRect logical) {
    const qreal ratio = window.devicePixelRatio();
    const QRect device(QPoint(qRound(logical.x() * ratio), qRound(logical.y() * ratio)),
                       QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
    // Nothing off the picture is seen, so a rectangle partly outside it cannot pass.
    return window.rect().contains(device) ? device : QRect();
}

int Luminance(QColor c) {
    return (c.red() * 299 + c.green() * 587 + c.blue() * 114) / 1000;
}

// The color most pixels of the rectangle have: a field's or label's own back color.
QColor Background(const QImage& window, QRect device) {
    QHash<QRgb, int> counts;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            ++counts[window.pixel(x, y)];
    QRgb most = 0;
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > mostCount)
            most = it.key(), mostCount = it.value();
    return QColor::fromRgb(most);
}

// Pixels well apart from the back color in lightness: the text's strokes, not its smoothing.
bool IsInk(QColor pixel, QColor background) {
    return std::abs(Luminance(pixel) - Luminance(background)) > 96;
}

} // namespace

QString CaptionInkIsBlack(const QImage& window, QRect label) {
    const QRect device = DevicePixels(window, label);
    if (device.isEmpty())
        return QStringLiteral("the label is not wholly in the picture");
    bool solid = false;
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            const QColor c = window.pixelColor(x, y);
            if (c == Qt::white)
                continue;
            if (std::max({c.red(), c.green(), c.blue()}) -
                    std::min({c.red(), c.green(), c.blue()}) >
                8)
                return QStringLiteral("tinted ink %1 at %2,%3").arg(c.name()).arg(x).arg(y);
            solid = solid || Luminance(c) < 48;
        }
    }
    return solid ? QString() : QStringLiteral("no black ink in the caption");
}

QString LineIsBlack(const QImage& window, QRect line) {
    // Each end may lie under the line it meets, which stacks above it.
    const QRect whole = DevicePixels(window, line);
    if (whole.isEmpty())
        return QStringLiteral("the line is not wholly in the picture");
    const int end = qRound(window.devicePixelRatio());
    const QRect device = whole.width() > whole.height() ? whole.adjusted(end, 0, -end, 0)
                                                        : whole.adjusted(0, end, 0, -end);
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            if (window.pixelColor(x, y) != Qt::black)
                return QStringLiteral("line pixel %1 at %2,%3")
                    .arg(window.pixelColor(x, y).name())
                    .arg(x)
                    .arg(y);
    return {};
}

QString ShowsThreeWholeDigits(const QImage& window, QRect field) {
    // The border and the pixel inside it belong to the frame; the digits must stay clear.
    const qreal ratio = window.devicePixelRatio();
    const int frame = qRound(2 * ratio);
    const QRect whole = DevicePixels(window, field);
    if (whole.isEmpty())
        return QStringLiteral("the field is not wholly in the picture");
    const QRect inner = whole.adjusted(frame, frame, -frame, -frame);
    const QColor background = Background(window, inner);
    QList<bool> inkColumns;
    QRect ink;
    for (int x = inner.left(); x <= inner.right(); ++x) {
        bool column = false;
        for (int y = inner.top(); y <= inner.bottom(); ++y) {
            if (IsInk(window.pixelColor(x, y), background)) {
                column = true;
                ink |= QRect(x, y, 1, 1);
            }
        }
        inkColumns << column;
    }
    int runs = 0;
    for (qsizetype i = 0; i < inkColumns.size(); ++i)
        if (inkColumns[i] && (i == 0 || !inkColumns[i - 1]))
            ++runs;
    if (runs != 3)
        return QStringLiteral("%1 digits seen instead of 3").arg(runs);
    if (ink.left() == inner.left() || ink.right() == inner.right() || ink.top() == inner.top() ||
        ink.bottom() == inner.bottom())
        return QStringLiteral("the digits reach the field's border");
    return {};
}

QString TextEndsInside(const QImage& window, QRect label) {
    const QRect device = DevicePixels(window, label);
    if (device.isEmpty())
        return QStringLiteral("the label is not wholly in the picture");
    const QColor background = Background(window, device);
    int lowest = -1;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            if (IsInk(window.pixelColor(x, y), background))
                lowest = y;
    if (lowest < 0)
        return QStringLiteral("no text in the label");
    if (lowest >= device.bottom() - qRound(window.devicePixelRatio()))
        return QStringLiteral("the text runs into the label's lower edge");
    return {};
}

} // namespace plix::test
