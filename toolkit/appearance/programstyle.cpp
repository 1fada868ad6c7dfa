#include "programstyle.h"

#include <QLibraryInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QVersionNumber>
#include <qdrawutil.h>

#include <cmath>

namespace plix {

namespace {

// Users saw: with Qt 6.4, every slider step and the first paint cost a wake of one of Qt's
//   painting threads: Qt hands every fill of 96 rows or more to its global thread pool and
//   waits for it (see ThreadShortage), and a scroll bar's groove, as tall as the bar, is the
//   only such fill in the main window, one hand-off per slider, each costing more in waking the
//   pool's thread than the fill itself (bench/startup.sh and bench_slider_step measure it).
// Upstream: no fix; the split of large fills is by design. Later releases paint on a pool of
//   their own, which the program turns off (QT_NO_GUI_THREADPOOL, read from Qt 6.8 on).
// Gate: the running Qt before 6.5, and only where the strips draw the very pixels the running
//   Fusion draws: checked once, against Fusion's own groove on a bar of fewer rows than a fill
//   Qt would hand over, so a Fusion a distribution changed is left to draw its own.
// Delete when: the oldest Qt the program supports is 6.5 (or reads QT_NO_GUI_THREADPOOL).
//
// Filled in strips of fewer rows, the groove is filled on the painting thread. Its gradient runs
// across the bar, so each row's pixels are the same however the rows are grouped. Where the fix
// is there, the strips are a fill like Fusion's own, to the pixel.
constexpr int kRowsFilledInline = 95;

bool GrooveFilledInStrips() {
    static const bool strips = QLibraryInfo::version() < QVersionNumber(6, 5);
    return strips;
}

// The groove as Qt 6.4's Fusion draws a non-transient vertical scroll bar's (qfusionstyle.cpp,
// CC_ScrollBar, and its private buttonColor() and outline()), its gradient filled in strips of
// STRIPROWS rows.
void FillGrooveInStrips(const QStyle* style, const QStyleOptionSlider* bar, QPainter* painter,
                        const QWidget* widget, int stripRows) {
    const QRect rect = bar->rect;
    QColor button = bar->palette.button().color();
    button = button.lighter(100 + qMax(1, (180 - qGray(button.rgb())) / 6));
    button.setHsv(button.hue(), int(button.saturation() * 0.75), button.value());
    QColor outline = bar->palette.window().color().darker(140);
    outline.setAlpha(180);
    QColor subtleEdge = outline;
    subtleEdge.setAlpha(40);
    QLinearGradient gradient(rect.left(), rect.center().y(), rect.right(), rect.center().y());
    gradient.setColorAt(0, button.darker(107));
    gradient.setColorAt(0.1, button.darker(105));
    gradient.setColorAt(0.9, button.darker(105));
    gradient.setColorAt(1, button.darker(107));

    painter->save();
    for (int top = rect.top(); top <= rect.bottom(); top += stripRows)
        painter->fillRect(
            QRect(rect.left(), top, rect.width(), qMin(stripRows, rect.bottom() + 1 - top)),
            gradient);
    // The line too is a fill of as many rows, unless the painter has a clip of one rectangle of
    // its own (the window's region alone does not count); then it is drawn pixel by pixel.
    painter->setClipRect(rect, Qt::IntersectClip);
    painter->setPen(outline);
    painter->drawLine(rect.topLeft(), rect.bottomLeft());
    painter->setPen(subtleEdge);
    painter->setBrush(Qt::NoBrush);
    const QRect groove =
        style->subControlRect(QStyle::CC_ScrollBar, bar, QStyle::SC_ScrollBarGroove, widget);
    painter->setClipRect(groove.adjusted(1, 0, -1, -3));
    painter->drawRect(groove.adjusted(1, 0, -1, -1));
    painter->restore();
}

// The whole bar, its groove in strips and the rest as Fusion draws it over the groove.
void DrawBarInStrips(const QProxyStyle* style, const QStyleOptionSlider* bar, QPainter* painter,
                     const QWidget* widget, int stripRows) {
    FillGrooveInStrips(style, bar, painter, widget, stripRows);
    QStyleOptionSlider rest = *bar;
    rest.subControls &= ~QStyle::SC_ScrollBarGroove;
    style->baseStyle()->drawComplexControl(QStyle::CC_ScrollBar, &rest, painter, widget);
}

// Whether the strips draw the running Fusion's pixels: the first bar drawn, as tall as a fill Qt
// paints itself and split into three strips, drawn both ways.
bool StripsDrawFusionsGroove(const QProxyStyle* style, const QStyleOptionSlider* first) {
    static const bool same = [style, first] {
        QStyleOptionSlider bar = *first;
        bar.rect = QRect(0, 0, first->rect.width(), kRowsFilledInline);
        QImage fusion(bar.rect.size(), QImage::Format_ARGB32_Premultiplied);
        fusion.fill(Qt::transparent);
        QImage strips = fusion;
        {
            QPainter painter(&fusion);
            style->baseStyle()->drawComplexControl(QStyle::CC_ScrollBar, &bar, &painter, nullptr);
        }
        {
            QPainter painter(&strips);
            DrawBarInStrips(style, &bar, &painter, nullptr, kRowsFilledInline / 3);
        }
        return fusion == strips;
    }();
    return same;
}

// Gives false, drawing nothing, where the strips would not draw the same pixels: the bar is not
// such a bar, is not tall enough to need it, or is drawn at a scale that puts a strip's edge
// between device pixels, or the running Fusion draws its groove otherwise.
bool DrawGrooveInStrips(const QProxyStyle* style, const QStyleOptionSlider* bar, QPainter* painter,
                        const QWidget* widget) {
    if (!GrooveFilledInStrips() || bar->orientation != Qt::Vertical ||
        !(bar->subControls & QStyle::SC_ScrollBarGroove) ||
        style->styleHint(QStyle::SH_ScrollBar_Transient, bar, widget) ||
        bar->palette.window().style() == Qt::TexturePattern)
        return false;
    const QTransform& device = painter->deviceTransform();
    const qreal scale = device.m22();
    if (device.type() > QTransform::TxScale || device.m11() != scale || scale < 1 ||
        scale != std::floor(scale))
        return false;
    const int stripRows = kRowsFilledInline / int(scale);
    if (bar->rect.height() * int(scale) <= kRowsFilledInline || stripRows < 1 ||
        !StripsDrawFusionsGroove(style, bar))
        return false;
    DrawBarInStrips(style, bar, painter, widget, stripRows);
    return true;
}

} // namespace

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
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        control == CC_ScrollBar && bar && DrawGrooveInStrips(this, bar, painter, widget))
        return;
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
