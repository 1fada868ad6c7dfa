#include "colorlabel.h"

#include "colors.h"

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
