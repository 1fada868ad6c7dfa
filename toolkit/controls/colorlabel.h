#pragma once

#include "model/colorgroup.h"

#include <QLabel>

namespace plix {

// A label with an opaque background whose caption and background colors can be set from packed
// screen colors. Until a fore color is set the caption keeps the style's default label color.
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

private:
    void setRoleColor(QPalette::ColorRole role, ColorValue color);

    bool described_ = false;
    QString summary_;
};

} // namespace plix
