#pragma once

#include <QIconEngine>
#include <QList>
#include <QSize>
#include <QString>

namespace plix {

// An icon drawn from pictures compiled into the program as ":/<base>-<size>.indexed", one per
// size, each made into a pixmap only when asked for. A window keeps its icon as long as it
// lives, and the window system takes it once, when the window is made: made up front, as Qt's
// own engine makes them, the three sizes of each icon would sit in memory for the whole run,
// several times the size of their indexed pictures, which are in the program already.
class IndexedIconEngine : public QIconEngine {
public:
    IndexedIconEngine(const QString& base, const QList<int>& sizes);

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    // The side of the picture Qt's own engine would draw SIZE from: the same size, else the
    // smallest larger one, else the largest.
    int pictureFor(const QSize& size) const;

    QString base_;
    QList<int> sizes_; // ascending
};

} // namespace plix
