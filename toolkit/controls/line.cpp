#include "line.h"

#include <QPainter>

#include <algorithm>

namespace plix {

Line::Line(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // It fills its whole rectangle, so what lies beneath need not be repainted with it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

QRect Line::Bounds(QPoint from, QPoint to) {
    return {QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
            QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y()))};
}

void Line::setEnds(QPoint from, QPoint to) {
    setGeometry(Bounds(from, to));
}

void Line::setColor(std::optional<QColor> color) {
    color_ = color;
    update();
}

QColor Line::color() const {
    return color_.value_or(palette().color(QPalette::WindowText));
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), color());
}

} // namespace plix
