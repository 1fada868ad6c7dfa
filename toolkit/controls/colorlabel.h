#pragma once

#include "model/colorgroup.h"
#include "model/visionsimulation.h"

#include <QLabel>
#include <QPainterPath>

namespace plix {

// A label with an opaque background whose caption and background colors can be set from packed
// screen colors. Until a fore color is set the caption keeps the style's default label color.
// Its colors can be painted as a color vision deficiency shows them; they stay what was set.
class ColorLabel : public QLabel {
    Q_OBJECT

public:
    explicit ColorLabel(QWidget* parent = nullptr);

    void setForeColor(ColorValue color);
    void setBackColor(ColorValue color);
    QColor foreColor() const;
    QColor backColor() const;
    // What the label says of its colors when hovered and to screen readers; it paints nothing.
    void setNote(const QString& note);

    // Paints the background and the caption as the simulation shows their colors.
    void setSimulation(const VisionSimulation& simulation);
    // A word drawn right-aligned in the part of open (the label's own rectangle less what other
    // controls cover of it) that lies below the caption, as large as fits there, in black or
    // white, whichever stands out more from the background as painted. Empty draws none.
    void setMark(const QString& mark, const QRect& open);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setRoleColor(QPalette::ColorRole role, ColorValue color);
    void paintMark(QPainter& painter, const QColor& background);
    // The first row, in the label's coordinates, below every pixel the caption paints.
    qreal captionBottom();

    VisionSimulation simulation_;
    QString mark_;
    QRect markOpen_;
    // The mark's outline at a size of its own, made when the mark or the font changes.
    QPainterPath markPath_;
    // Where the caption ends, for the caption, font, size and scale it was found at.
    qreal captionBottom_ = -1;
    qreal captionBottomScale_ = 0;
    QSize captionBottomSize_;
    QString captionBottomText_;

    bool described_ = false;
    QString summary_;
};

} // namespace plix
