#include "colorlabel.h"

#include "colors.h"
#include "model/contrast.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace plix {

ColorLabel::ColorLabel(QWidget* parent)
    : QLabel(parent) {
    setAutoFillBackground(true);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

void ColorLabel::setForeColor(ColorValue color) {
    setRoleColor(QPalette::WindowText, color);
}

void ColorLabel::setBackColor(ColorValue color) {
    setRoleColor(QPalette::Window, color);
}

QColor ColorLabel::foreColor() const {
    return palette().color(QPalette::WindowText);
}

QColor ColorLabel::backColor() const {
    return palette().color(QPalette::Window);
}

void ColorLabel::setNote(const QString& note) {
    // Each change of the description is announced to an assistive tool; the bar that moved may
    // leave this label's note as it was.
    if (note == toolTip())
        return;
    // The layout's description says what the label shows; the note follows it.
    if (!described_) {
        summary_ = accessibleDescription();
        described_ = true;
    }
    setToolTip(note);
    setAccessibleDescription(summary_.isEmpty() ? note : summary_ + u'\n' + note);
}

void ColorLabel::setSimulation(const VisionSimulation& simulation) {
    if (simulation.deficiency() == simulation_.deficiency())
        return;
    simulation_ = simulation;
    update();
}

void ColorLabel::setMark(const QString& mark, const QRect& open) {
    if (mark == mark_ && open == markOpen_)
        return;
    mark_ = mark;
    markOpen_ = open;
    markPath_ = QPainterPath();
    update();
}

void ColorLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        markPath_ = QPainterPath();
        captionBottom_ = -1;
    }
    QLabel::changeEvent(event);
}

namespace {

Rgb ToRgb(const QColor& color) {
    return {static_cast<Component>(color.red()), static_cast<Component>(color.green()),
            static_cast<Component>(color.blue())};
}

QColor QColorOf(const Rgb& rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// Where QLabel draws a plain-text caption without a frame, margin or indent: the contents
// rectangle, with the label's alignment.
void DrawCaption(const QLabel* label, QPainter& painter, const QPalette& palette) {
    const int flags = QStyle::visualAlignment(label->layoutDirection(), label->alignment()) |
                      (label->layoutDirection() == Qt::LeftToRight ? Qt::TextForceLeftToRight
                                                                   : Qt::TextForceRightToLeft);
    label->style()->drawItemText(&painter, label->contentsRect(), flags, palette,
                                 label->isEnabled(), label->text(), label->foregroundRole());
}

} // namespace

// Normal vision with no mark is QLabel's own painting, pixel for pixel.
void ColorLabel::paintEvent(QPaintEvent* event) {
    if (simulation_.isNormal() && mark_.isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPalette seen = palette();
    const QColor back = QColorOf(simulation_.seen(ToRgb(seen.color(QPalette::Window))));
    seen.setColor(QPalette::Window, back);
    seen.setColor(QPalette::WindowText,
                  QColorOf(simulation_.seen(ToRgb(seen.color(QPalette::WindowText)))));
    QPainter painter(this);
    painter.fillRect(rect(), back);
    DrawCaption(this, painter, seen);
    if (!mark_.isEmpty())
        paintMark(painter, back);
}

qreal ColorLabel::captionBottom() {
    const qreal scale = devicePixelRatioF();
    if (captionBottom_ >= 0 && captionBottomScale_ == scale && captionBottomSize_ == size() &&
        captionBottomText_ == text())
        return captionBottom_;
    QImage ink((QSizeF(size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    ink.setDevicePixelRatio(scale);
    ink.fill(Qt::transparent);
    {
        QPainter painter(&ink);
        painter.setFont(font());
        QPalette black = palette();
        black.setColor(QPalette::WindowText, Qt::black);
        DrawCaption(this, painter, black);
    }
    int row = ink.height() - 1;
    const auto inked = [&ink](int y) {
        const auto* line = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
        return std::any_of(line, line + ink.width(), [](QRgb pixel) { return qAlpha(pixel) != 0; });
    };
    while (row >= 0 && !inked(row))
        --row;
    captionBottom_ = (row + 1) / scale;
    captionBottomScale_ = scale;
    captionBottomSize_ = size();
    captionBottomText_ = text();
    return captionBottom_;
}

void ColorLabel::paintMark(QPainter& painter, const QColor& background) {
    // A pixel of the background between the caption's underline and the mark, and between the
    // mark and the right edge, so that neither runs into the other.
    constexpr qreal kGap = 1;
    const qreal top = std::ceil(captionBottom()) + kGap;
    const QRectF strip(markOpen_.left(), top, markOpen_.width() - kGap,
                       markOpen_.bottom() + 1 - top);
    if (strip.height() <= 0 || strip.width() <= 0)
        return;
    if (markPath_.isEmpty()) {
        QFont outline = font();
        outline.setUnderline(false);
        outline.setPixelSize(100);
        markPath_.addText(0, 0, outline, mark_);
    }
    // Outlines rather than hinted text: they scale to exactly the size that fills the strip, and
    // never reach past where they are measured to end.
    const QRectF bounds = markPath_.boundingRect();
    const qreal size = std::min(strip.height() / bounds.height(), strip.width() / bounds.width());
    const Rgb back = ToRgb(background);
    const Rgb black{0, 0, 0};
    const Rgb white{255, 255, 255};
    const QColor ink = ContrastHundredths(white, back) > ContrastHundredths(black, back)
                           ? QColor(Qt::white)
                           : QColor(Qt::black);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(strip.right() - bounds.right() * size,
                      strip.bottom() - bounds.bottom() * size);
    painter.scale(size, size);
    painter.fillPath(markPath_, ink);
    painter.restore();
}

void ColorLabel::setRoleColor(QPalette::ColorRole role, ColorValue color) {
    const QColor qcolor = ToQColor(color);
    // A background drag sets every label at each step. Qt already ignores a palette equal to
    // the one in force; this spares building and comparing a copy for the labels that keep
    // their color.
    if (palette().color(role) == qcolor)
        return;
    QPalette changed = palette();
    changed.setColor(role, qcolor);
    setPalette(changed);
}

} // namespace plix
