#include "programstyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

namespace plix {

ProgramStyle::ProgramStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QRect ProgramStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                   SubControl subControl, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box || box->text.isEmpty())
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    const QRect whole = box->rect;
    const QSize text = box->fontMetrics.size(Qt::TextShowMnemonic, box->text);
    const QRect label(whole.left() + kCaptionIndent, whole.top(), text.width(), text.height());
    const int line = label.center().y();
    switch (subControl) {
    case SC_GroupBoxLabel:
        return label;
    case SC_GroupBoxFrame:
        return whole.adjusted(0, line - whole.top(), 0, 0);
    case SC_GroupBoxContents:
        return whole.adjusted(3, label.bottom() + 1 - whole.top(), -3, -3);
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box || box->text.isEmpty() ||
        (box->subControls & SC_GroupBoxCheckBox)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);
    const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
    painter->save();
    QRegion outsideCaption(box->rect);
    outsideCaption -= label.adjusted(-kCaptionGap, 0, kCaptionGap, 0);
    painter->setClipRegion(outsideCaption);
    // An etched line, a shadow and a light one, shows on light and dark schemes alike.
    qDrawShadeRect(painter, frame, box->palette, true, 1, 0);
    painter->restore();
    drawItemText(painter, label, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, box->palette,
                 box->state & State_Enabled, box->text, QPalette::WindowText);
}

} // namespace plix
