#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

namespace plix {

// A 1-pixel horizontal or vertical line between two points of its container, both ends
// included. Being a widget, it stacks among its siblings like any other control.
class Line : public QWidget {
    Q_OBJECT

public:
    explicit Line(QWidget* parent = nullptr);

    void setEnds(QPoint from, QPoint to);
    // The rectangle a line between the two points covers, both ends included, whichever way it
    // runs (QRect::normalized() would lose a pixel at each end of a line drawn upward).
    static QRect Bounds(QPoint from, QPoint to);
    // Without a color the line takes the palette's window-text color, as default lines do.
    void setColor(std::optional<QColor> color);
    QColor color() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> color_;
};

} // namespace plix
