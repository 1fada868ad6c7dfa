/*
 * Measures the texts of a window's controls against the boxes they are drawn in. TextsThatDoNotFit
 * walks the controls and hands each to the check for its type, and the checks add a line to one
 * shared list for each measure that fails. Sizes come from the control's own font metrics and, for
 * frames and fields, from the style's geometry, so the result depends on the font and style in
 * use.
 */
#include "textfit.h"

#include "toolkit/controls/colorlabel.h"
#include "toolkit/controls/numberfield.h"
#include "toolkit/controls/pushbutton.h"

#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>

namespace plix::test {

namespace {

QString Describe(const QWidget* control, const QString& text, int needed, int room) {
    return QStringLiteral("%1 \"%2\": %3 px in %4 px")
        .arg(control->objectName(), text)
        .arg(needed)
        .arg(room);
}

void CheckFrame(const QGroupBox* frame, QStringList& cut) {
    const QRect caption = FrameCaptionRect(frame);
    const int needed = frame->fontMetrics().horizontalAdvance(frame->title());
    // The border's left and right lines must stay whole beside the caption.
    const QRect room = frame->rect().adjusted(2, 0, -2, 0);
    // Both tests are needed: a caption rect that the style has cut down to fit lies inside the
    // room and is still narrower than its text.
    if (!room.contains(caption) || caption.width() < needed)
        cut << Describe(frame, frame->title(), needed, room.right() - caption.left());
}

// A button needs 8 px beyond its text in width and 4 px in height. A 60 px text in a 67 px button
// is reported as "60 px in 59 px". A button too small both ways gives two lines.
void CheckButton(const PushButton* button, QStringList& cut) {
    const int needed = button->fontMetrics().horizontalAdvance(button->text());
    if (needed + 8 > button->width())
        cut << Describe(button, button->text(), needed, button->width() - 8);
    if (button->fontMetrics().height() + 4 > button->height())
        cut << Describe(button, button->text(), button->fontMetrics().height(),
                        button->height() - 4);
}

void CheckLabel(const ColorLabel* label, QStringList& cut) {
    if (label->text().isEmpty())
        return;
    const QRect box = label->contentsRect();
    // With the label's own alignment and wrapping, boundingRect breaks the lines within the box's
    // width, so that a long wrapped text shows up as too much height.
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect text = label->fontMetrics().boundingRect(box, flags, label->text());
    if (text.height() > box.height())
        cut << Describe(label, label->text(), text.height(), box.height());
    if (!label->wordWrap() && text.width() > box.width())
        cut << Describe(label, label->text(), text.width(), box.width());
}

void CheckField(const NumberField* field, QStringList& cut) {
    // What QLineEdit has left for text: its contents rect, less its text margins and the two
    // pixels it keeps free on each side.
    QStyleOptionFrame option;
    option.initFrom(field);
    // initFrom fills in only what all widgets share. The style takes the frame's width from the
    // option when it works out the contents rect, so it has to be set before that call.
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    QRect text = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    text = text.marginsRemoved(field->textMargins());
    // Measured in place of the field's present text, so that the answer does not change with the
    // value shown.
    const QString widest = QStringLiteral("255");
    const int needed = field->fontMetrics().horizontalAdvance(widest);
    if (needed > text.width() - 4)
        cut << Describe(field, widest, needed, text.width() - 4);
    if (field->fontMetrics().height() > text.height())
        cut << Describe(field, widest, field->fontMetrics().height(), text.height());
}

} // namespace

QRect FrameCaptionRect(const QGroupBox* frame) {
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    // The title and the parts asked for are not set by initFrom either; the style sizes the
    // caption by this text.
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                          frame);
}

QStringList TextsThatDoNotFit(const QWidget* window) {
    QStringList cut;
    // The search goes through all levels of children and takes in hidden controls too. The window
    // itself is not measured, and a control of none of these four types is passed over.
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (const auto* frame = qobject_cast<const QGroupBox*>(control))
            CheckFrame(frame, cut);
        else if (const auto* button = qobject_cast<const PushButton*>(control))
            CheckButton(button, cut);
        else if (const auto* label = qobject_cast<const ColorLabel*>(control))
            CheckLabel(label, cut);
        else if (const auto* field = qobject_cast<const NumberField*>(control))
            CheckField(field, cut);
    }
    return cut;
}

} // namespace plix::test
