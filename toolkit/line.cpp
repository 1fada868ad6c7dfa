#include "line.h"

#include <QPainter>

namespace plix {

Line::Line(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Line::setEnds(QPoint from, QPoint to) {
    setGeometry(QRect(from, to).normalized());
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
