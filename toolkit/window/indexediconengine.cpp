#include "indexediconengine.h"

#include "resourceimage.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace plix {

IndexedIconEngine::IndexedIconEngine(const QString& base, const QList<int>& sizes)
    : base_(base)
    , sizes_(sizes) {
    std::sort(sizes_.begin(), sizes_.end());
}

int IndexedIconEngine::pictureFor(const QSize& size) const {
    if (sizes_.isEmpty())
        return 0;
    const int wanted = std::max(size.width(), size.height());
    for (const int side : sizes_)
        if (side >= wanted)
            return side;
    return sizes_.last();
}

QSize IndexedIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    const int side = pictureFor(size);
    if (side == 0)
        return {};
    // As Qt's own engine: never larger than asked for, never scaled up.
    return QSize(side, side).scaled(size.boundedTo(QSize(side, side)), Qt::KeepAspectRatio);
}

QPixmap IndexedIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    const int side = pictureFor(size);
    if (side == 0 || size.isEmpty())
        return {};
    QPixmap pixmap =
        QPixmap::fromImage(ReadIndexedImage(QStringLiteral("%1-%2.indexed").arg(base_).arg(side)));
    const QSize actual = actualSize(size, mode, state);
    if (!pixmap.isNull() && pixmap.size() != actual)
        pixmap = pixmap.scaled(actual, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (mode != QIcon::Normal && !pixmap.isNull() && QApplication::style()) {
        QStyleOption option;
        option.palette = QApplication::palette();
        pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
    }
    return pixmap;
}

void IndexedIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                              QIcon::State state) {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
    drawn.setDevicePixelRatio(ratio);
    const QSize shown = drawn.size() / ratio;
    painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - shown.width()) / 2,
                                                      (rect.height() - shown.height()) / 2),
                              shown),
                        drawn);
}

QList<QSize> IndexedIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (const int side : sizes_)
        sizes.append(QSize(side, side));
    return sizes;
}

QIconEngine* IndexedIconEngine::clone() const {
    return new IndexedIconEngine(base_, sizes_);
}

QString IndexedIconEngine::key() const {
    return QStringLiteral("IndexedIconEngine");
}

bool IndexedIconEngine::isNull() {
    return sizes_.isEmpty();
}

} // namespace plix
