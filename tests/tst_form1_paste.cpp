// Colors loaded by pasting a color or a page's body tag into the main window, and what the
// preview labels say of how well the colors read.
#include "model/bodytag.h"
#include "tests/support/form1fixture.h"
#include "toolkit/program.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QToolTip>

using namespace plix;
using plix::test::Form1Fixture;

namespace {

// What Copy gives in a new window: the three link colors start black, not at the browser's
// defaults. Expected tags below are built from this one by replacing single colors.
const QString kDefaultTag = QStringLiteral(
    "<body bgcolor=#FFFFFF text=#000000 link=#000000 vlink=#000000 alink=#000000></body>");
// Every group differs from the default tag, so a group that failed to load would show. The alink
// 0A050F has components below 16, whose leading zeros Copy must keep.
const QString kSampleTag = QStringLiteral(
    "<body bgcolor=#0080FF text=#FFFF00 link=#0000EE vlink=#551A8B alink=#0A050F></body>");

// The ways a text reaches a control from the clipboard or a drag.
enum class Way { CtrlV, ShiftInsert, ContextMenu, Drop, SliderCtrlV, SliderShiftInsert };

// Runs the context menu's own Paste entry, as a click on it would.
void PasteThroughContextMenu(NumberField* field) {
    const QPoint at = field->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    // The event is sent straight to the field, so the real pointer plays no part. A failed check
    // in this helper returns from the helper alone, and the calling test goes on.
    QApplication::sendEvent(field, &event);
    QMenu* menu = nullptr;
    // QTRY_VERIFY does not build without warnings against Qt 6.8.
    QVERIFY(QTest::qWaitFor([&] {
        return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr;
    }));
    // Found as a person finds it, by its caption.
    QAction* paste = nullptr;
    // The text is a copy, so stripping the mnemonic's & leaves the action as it is. Just the start
    // is compared, since a caption may go on with its shortcut.
    for (QAction* action : menu->actions())
        if (action->text().remove(u'&').startsWith(QStringLiteral("Paste")))
            paste = action;
    QVERIFY2(paste, "the context menu has a Paste entry");
    // The entry depends on the clipboard holding something to paste, so the text must be put there
    // before this function is called.
    QVERIFY(paste->isEnabled());
    // Triggering an action from code doesn't close its menu, so that is done by hand; an open
    // popup would keep taking the input of later steps.
    paste->trigger();
    menu->close();
}

// Drops the text on the middle of the field and gives how the drop was answered.
Qt::DropAction Drop(NumberField* field, const QString& text,
                    Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction) {
    // Both events below hold a pointer to this object, so it has to outlive them.
    QMimeData data;
    data.setText(text);
    const QPointF at = QRectF(field->rect()).center();
    QDragEnterEvent enter(at.toPoint(), offered, &data, Qt::LeftButton, Qt::NoModifier);
    // The answer to the enter event isn't looked at: the drop is sent in either case and has to
    // decide for itself.
    QApplication::sendEvent(field, &enter);
    QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    // Proposes a move, after which a source would delete its text. A field that takes the drop has
    // to change this to a copy, and the value returned below shows whether it did.
    drop.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(field, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

// Gives an empty string where the widget has no accessible interface, so a comparison fails
// instead of the test crashing.
QString Description(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Description) : QString();
}

} // namespace

// Lets Way be used as a column of test data. It stands outside the unnamed namespace because the
// macro specializes a Qt template.
Q_DECLARE_METATYPE(Way)

class TestForm1Paste : public QObject {
    Q_OBJECT

private slots:
    // Runs once, ahead of init, so that the first window already has the program's appearance.
    void initTestCase() { ApplyProgramAppearance(); }
    void init() { f_ = std::make_unique<Form1Fixture>(); }
    void cleanup() { f_.reset(); }

    void everyWayLoads_data();
    void everyWayLoads();
    void pasteIntoField_data();
    void pasteIntoField();
    void pastedPages_data();
    void pastedPages();
    void copiedTagPastedBackRestoresEverything();
    void loadFillsAnEmptiedField();
    void refusedPasteChangesNothing_data();
    void refusedPasteChangesNothing();
    void dropAnswers_data();
    void dropAnswers();
    void contrastNotes_data();
    void contrastNotes();
    void notesNearAThreshold_data();
    void notesNearAThreshold();
    void notesFollowEverySliderStep();
    void hoverShowsTheNote();

private:
    void paste(Way way, int group, const QString& text);
    QString copied();
    std::unique_ptr<Form1Fixture> f_;
};

// Sends the text to the green field or slider of the group. Nothing is selected here, so digits go
// in at the field's cursor or over its selection; a test that wants them to replace the number
// selects it first.
void TestForm1Paste::paste(Way way, int group, const QString& text) {
    QApplication::clipboard()->setText(text);
    NumberField* field = f_->field(group, 1);
    VSlider* slider = f_->slider(group, 1);
    switch (way) {
    case Way::CtrlV:
        // The key goes to the widget named in the call, but the focus is set too, so that the
        // field is in the state it has when a person pastes.
        field->setFocus();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::ShiftInsert:
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Way::ContextMenu:
        PasteThroughContextMenu(field);
        break;
    case Way::Drop:
        // Expects the drop to be taken. Texts that should be refused are therefore dropped in
        // dropAnswers and not through this function.
        QCOMPARE(Drop(field, text), Qt::CopyAction);
        break;
    case Way::SliderCtrlV:
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::SliderShiftInsert:
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    }
}

// Copy overwrites the clipboard, so a text to be pasted after this has to be set again, as paste()
// does.
QString TestForm1Paste::copied() {
    f_->clickCopy();
    return f_->clipboardText();
}

void TestForm1Paste::everyWayLoads_data() {
    QTest::addColumn<Way>("way");
    const std::pair<const char*, Way> ways[] = {
        {"Ctrl+V in a field", Way::CtrlV},
        {"Shift+Insert in a field", Way::ShiftInsert},
        {"context menu of a field", Way::ContextMenu},
        {"drop on a field", Way::Drop},
        {"Ctrl+V on a slider", Way::SliderCtrlV},
        {"Shift+Insert on a slider", Way::SliderShiftInsert},
    };
    for (const auto& [name, way] : ways)
        QTest::newRow(name) << way;
}

void TestForm1Paste::everyWayLoads() {
    QFETCH(Way, way);
    // A tag brings its own group names, so pasting it into the vlink group still fills all five
    // groups.
    paste(way, 3, kSampleTag);
    QCOMPARE(copied(), kSampleTag);
    // A lone color goes to the group of the control it is pasted into.
    paste(way, 3, QStringLiteral("#abc"));
    // Each digit of a short color is doubled, so #abc becomes #AABBCC, and just vlink, group 3,
    // takes it.
    QCOMPARE(copied(), QString(kSampleTag).replace("vlink=#551A8B", "vlink=#AABBCC"));
}

void TestForm1Paste::pasteIntoField_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag");
    // The blanks around the color are ignored. The search text ends in " v" because "link=#000000"
    // is also found inside vlink and alink; with the start of the next attribute it fits the link
    // group alone.
    QTest::addRow("a color into the link group")
        << 2 << " #336699\n"
        << QString(kDefaultTag).replace("link=#000000 v", "link=#336699 v");
    QTest::addRow("a short color into the background")
        << 0 << "#f0a" << QString(kDefaultTag).replace("bgcolor=#FFFFFF", "bgcolor=#FF00AA");
    // Tag and attribute names are read in any case, with either kind of quote, and 000 counts
    // without its hash. The paste goes into the alink group, which keeps its color because the tag
    // doesn't name it.
    QTest::addRow("a tag names only some groups, into any field")
        << 4 << "<BODY Text='#123456' bgcolor=\"000\">"
        << QString(kDefaultTag)
               .replace("bgcolor=#FFFFFF", "bgcolor=#000000")
               .replace("text=#000000", "text=#123456");
    QTest::addRow("a whole page")
        << 1
        << "<html>\n<head><title>Home</title></head>\n<body link=#0000ee alink=#ff0000 "
           "vlink=#551a8b>\n<p>Welcome</p>\n</body>\n</html>\n"
        << QString(kDefaultTag)
               .replace("link=#000000 v", "link=#0000EE v")
               .replace("vlink=#000000", "vlink=#551A8B")
               .replace("alink=#000000", "alink=#FF0000");
    // Too short for a color, so it is typed into the field as a decimal number: green 12 is 0x0C,
    // which gives #000C00.
    QTest::addRow("digits are typed text")
        << 1 << "12" << QString(kDefaultTag).replace("text=#000000", "text=#000C00");
}

void TestForm1Paste::pasteIntoField() {
    QFETCH(int, group);
    QFETCH(QString, text);
    QFETCH(QString, tag);
    NumberField* field = f_->field(group, 1);
    field->setFocus();
    // Selected so that a pasted number replaces the old one and doesn't join its digits.
    field->selectAll();
    paste(Way::CtrlV, group, text);
    QCOMPARE(copied(), tag);
    // The fields and the preview follow the sliders.
    const BodyColors colors = f_->form().CurrentBodyColors();
    for (int g = 0; g < kGroupCount; ++g)
        for (int c = 0; c < kComponentCount; ++c)
            QCOMPARE(f_->field(g, c)->text(), QString::number(colors[g][c]));
    // All preview labels share the background color, group 0; the text drawn on each has the color
    // of its own group, as the next check shows for vlink.
    for (ColorLabel* label : f_->previewLabels())
        QCOMPARE(label->backColor(), plix::test::ColorOf(colors[0]));
    QCOMPARE(f_->label("txtcolor3")->foreColor(), plix::test::ColorOf(colors[3]));
}

// Pages as people have them, pasted whole: what Copy then gives holds the colors headless
// Chromium shows for the same page, and the defaults for the groups the page leaves alone.
void TestForm1Paste::pastedPages_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("tag");
    // The tag inside the script is a string and must be passed over. The real one names no vlink
    // or alink, so these keep the window's black.
    QTest::newRow("a head script with a body tag string")
        << R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Shop</title>
<script>
var banner = '<body bgcolor="#000000" text="#ffffff">';
document.title = "Shop";
</script>
</head>
<body bgcolor="#FFFFF0" text="#333333" link="#0645AD">
<p>Welcome to my home page.</p>
</body>
</html>
)"
        << "<body bgcolor=#FFFFF0 text=#333333 link=#0645AD vlink=#000000 alink=#000000></body>";
    // Read as a tag, the commented-out one would come first and turn the background black.
    QTest::newRow("a commented-out old body tag")
        << R"(<html>
<head><title>Home</title></head>
<!-- <body bgcolor="#000000" text="#FFFFFF"> -->
<body bgcolor="#FFFFFF" text="#000000" link="#0000FF" vlink="#800080" alink="#FF0000">
<p>Welcome</p>
</body>
</html>
)"
        << "<body bgcolor=#FFFFFF text=#000000 link=#0000FF vlink=#800080 alink=#FF0000></body>";
    // What a template holds isn't part of the page's body, so its red background must not count.
    QTest::newRow("a template holding a body tag")
        << R"(<html><head>
<template id="row"><body bgcolor="#FF0000" text="#FFFFFF"></template>
</head>
<body bgcolor="#F0F8FF" text="#2F4F4F">
</body></html>
)"
        << "<body bgcolor=#F0F8FF text=#2F4F4F link=#000000 vlink=#000000 alink=#000000></body>";
    // A title holds plain text, so the tag written there is no tag, and its black background is
    // ignored.
    QTest::newRow("a title about body tags")
        << R"(<html><head><title>Writing <body bgcolor="#000"> by hand</title></head>
<body bgcolor="#F5F5DC" vlink="#551A8B"><p>Notes</p></body></html>
)"
        << "<body bgcolor=#F5F5DC text=#000000 link=#000000 vlink=#551A8B alink=#000000></body>";
    // Without a hash, each of three digits is a whole component: f is 0x0F, so fff gives #0F0F0F
    // and abc gives #0A0B0C. With the hash the digits are doubled, and #abc gives #AABBCC.
    QTest::newRow("three digits without a hash")
        << "<html><body bgcolor=fff text=abc link=#abc>"
        << "<body bgcolor=#0F0F0F text=#0A0B0C link=#AABBCC vlink=#000000 alink=#000000></body>";
    // The first tag to set an attribute wins: text stays #111111, while the background, missing
    // there, comes from the second tag.
    QTest::newRow("a later body tag adds what the first lacks")
        << "<body text=\"#111111\"><div>content</div><body bgcolor=\"#EEEEEE\" text=\"#999999\">"
        << "<body bgcolor=#EEEEEE text=#111111 link=#000000 vlink=#000000 alink=#000000></body>";
}

void TestForm1Paste::pastedPages() {
    QFETCH(QString, page);
    QFETCH(QString, tag);
    paste(Way::CtrlV, 2, page);
    QCOMPARE(copied(), tag);
}

void TestForm1Paste::copiedTagPastedBackRestoresEverything() {
    paste(Way::CtrlV, 0, kSampleTag);
    const QString tag = copied();
    QCOMPARE(tag, kSampleTag);
    const BodyColors colors = f_->form().CurrentBodyColors();
    // The colors drawn in the preview are kept beside the numbers, so the test also notices labels
    // that don't follow a paste.
    QList<QColor> fores;
    for (ColorLabel* label : f_->previewLabels())
        fores << label->foreColor();

    // Changes three groups, two by slider and one by typing, so that the paste has more than one
    // kind of edit to take back.
    f_->slider(0, 0)->setValue(7);
    f_->slider(4, 2)->setValue(200);
    f_->typeOver(f_->field(2, 1), QStringLiteral("99"));
    // Makes sure there is something to restore; otherwise the comparison after the paste would
    // prove nothing.
    QVERIFY(f_->form().CurrentBodyColors() != colors);

    // Pasted by another key and into another group than the first time, neither of which may
    // matter for a whole tag.
    paste(Way::ShiftInsert, 2, tag);
    QCOMPARE(f_->form().CurrentBodyColors(), colors);
    QList<QColor> foresAfter;
    for (ColorLabel* label : f_->previewLabels())
        foresAfter << label->foreColor();
    QCOMPARE(foresAfter, fores);
    QCOMPARE(copied(), tag);
}

void TestForm1Paste::loadFillsAnEmptiedField() {
    f_->typeOver(f_->field(1, 1), QString());
    // Typing an empty text enters no character, so Backspace does the emptying, which the next
    // line confirms.
    QTest::keyClick(f_->field(1, 1), Qt::Key_Backspace);
    QCOMPARE(f_->field(1, 1)->text(), QString());
    // The text group's green stays 0, yet its field shows it again.
    paste(Way::CtrlV, 1, QStringLiteral("#F00"));
    QCOMPARE(f_->field(1, 0)->text(), QStringLiteral("255"));
    // The slider goes from 0 to 0, which is no change of value. A field refilled just on such
    // changes would stay empty here.
    QCOMPARE(f_->field(1, 1)->text(), QStringLiteral("0"));
}

void TestForm1Paste::refusedPasteChangesNothing_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("text");
    QTest::newRow("a color name") << Way::CtrlV << "red";
    QTest::newRow("rgb()") << Way::ShiftInsert << "rgb(10, 20, 30)";
    QTest::newRow("five digits") << Way::CtrlV << "#12345";
    QTest::newRow("seven digits") << Way::ContextMenu << "#1234567";
    QTest::newRow("chucknorris") << Way::CtrlV << "chucknorris";
    // One color that can't be read refuses the whole tag; the good background and text must not be
    // applied either.
    QTest::newRow("one bad attribute among good ones")
        << Way::CtrlV << "<body bgcolor=#000000 text=#FFFFFF link=navy>";
    // A lone color has to be the whole text, apart from blanks around it, as pasteIntoField shows
    // with " #336699".
    QTest::newRow("a lone color inside other text") << Way::CtrlV << "color: #336699;";
    // Three digits would fit the field, but a component ends at 255.
    QTest::newRow("a number too large") << Way::CtrlV << "256";
    QTest::newRow("a bad tag on a slider") << Way::SliderCtrlV << "<body bgcolor=#12>";
    // The same digits would be typed into a field. A slider has no text to type into, so there
    // they are refused.
    QTest::newRow("digits on a slider") << Way::SliderShiftInsert << "12";
}

void TestForm1Paste::refusedPasteChangesNothing() {
    QFETCH(Way, way);
    QFETCH(QString, text);
    f_->slider(2, 1)->setValue(42);
    NumberField* field = f_->field(2, 1);
    field->setFocus();
    // The cursor stands after 42 with nothing selected, so even part of a refused text that got in
    // would lengthen the number and be noticed.
    field->end(false);
    const BodyColors before = f_->form().CurrentBodyColors();
    paste(way, 2, text);
    QCOMPARE(f_->form().CurrentBodyColors(), before);
    QCOMPARE(field->text(), QStringLiteral("42"));
    // A refusal is silent: no message box may be left open.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestForm1Paste::dropAnswers_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("text");
    // An int column, so that the action needs no registration as test data; dropAnswers compares
    // it as an int too.
    QTest::addColumn<int>("answer"); // Qt::DropAction
    QTest::addColumn<QString>("after");
    QTest::newRow("refused text is ignored, so its source keeps it")
        << "5"
        << "hello" << int(Qt::IgnoreAction) << "5";
    // Joined to the 12 already there, it would make four digits, more than a component can have.
    QTest::newRow("too long for the field is ignored") << "12"
                                                       << "34" << int(Qt::IgnoreAction) << "12";
    QTest::newRow("digits kept are a copy, not a move") << ""
                                                        << "12" << int(Qt::CopyAction) << "12";
    // The drop goes to field(3, 2), the blue of vlink, so the color's last two digits, FF, appear
    // as 255.
    QTest::newRow("a color taken is a copy") << "0"
                                             << "#0000FF" << int(Qt::CopyAction) << "255";
}

void TestForm1Paste::dropAnswers() {
    QFETCH(QString, start);
    QFETCH(QString, text);
    QFETCH(int, answer);
    QFETCH(QString, after);
    NumberField* field = f_->field(3, 2);
    f_->typeOver(field, start);
    // As in loadFillsAnEmptiedField, typing nothing is not enough to empty the field.
    if (start.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), start);
    QCOMPARE(int(Drop(field, text)), answer);
    QCOMPARE(field->text(), after);
    // A source that offers only a move gets no answer but "ignored": the field never takes
    // text away from where it came from.
    QCOMPARE(Drop(field, text, Qt::MoveAction), Qt::IgnoreAction);
}

void TestForm1Paste::contrastNotes_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("notes"); // txtcolor to txtcolor4
    // White on black is the largest contrast there is: (1 + 0.05) / (0 + 0.05) = 21.
    const QString black = QStringLiteral(
        "Contrast with the background 21.00:1: normal text AA and AAA, large text AA and AAA.");
    // The three link labels get this second line, which compares the link with the text around it.
    // The label of the text color itself has the background line alone.
    const QString sameAsText = QStringLiteral("\nContrast with the text 1.00:1: below 3:1.");
    QTest::newRow("the defaults") << kDefaultTag
                                  << QStringList{black, black + sameAsText, black + sameAsText,
                                                 black + sameAsText};
    // Ratios are cut to two decimals, not rounded: #777777 on white is about 4.478 and is shown as
    // 4.47. That is below the 4.5 that normal text needs for AA, but above the 3 for large text.
    // At 4.54 normal text reaches AA, and large text reaches AAA.
    QTest::newRow("grey text, blue links")
        << "<body bgcolor=#FFFFFF text=#777777 link=#767676 vlink=#0000EE alink=#FFFFFF>"
        << QStringList{
               "Contrast with the background 4.47:1: normal text below AA, large text AA.",
               "Contrast with the background 4.54:1: normal text AA, large text AA and AAA.\n"
               "Contrast with the text 1.01:1: below 3:1.",
               "Contrast with the background 9.39:1: normal text AA and AAA, large text AA and "
               "AAA.\nContrast with the text 2.09:1: below 3:1.",
               "Contrast with the background 1.00:1: normal text below AA, large text below AA.\n"
               "Contrast with the text 4.47:1: reaches 3:1."};
    // The tag leaves out vlink and alink, so they stay black like the text, and their contrast
    // with it is 1.00.
    QTest::newRow("black text, a link against it")
        << "<body bgcolor=#FFFFFF text=#000000 link=#0000EE>"
        << QStringList{black,
                       "Contrast with the background 9.39:1: normal text AA and AAA, large text "
                       "AA and AAA.\nContrast with the text 2.23:1: below 3:1.",
                       black + sameAsText, black + sameAsText};
}

void TestForm1Paste::contrastNotes() {
    QFETCH(QString, tag);
    QFETCH(QStringList, notes);
    paste(Way::CtrlV, 0, tag);
    const QList<ColorLabel*> labels = f_->previewLabels();
    // Goes by position, so the notes of a row have to stand in the order of the labels, one for
    // each.
    for (int i = 0; i < labels.size(); ++i) {
        QCOMPARE(labels[i]->toolTip(), notes[i]);
        // A screen reader hears what the label shows, then the note.
        QVERIFY2(Description(labels[i]).endsWith(u'\n' + notes[i]),
                 qPrintable(Description(labels[i])));
        QVERIFY(Description(labels[i]).startsWith(QStringLiteral("Preview of the ")));
    }
}

// Pairs of colors whose ratio lies within 1e-11 of a threshold: a level is met only where the
// ratio really reaches it.
void TestForm1Paste::notesNearAThreshold_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("note");
    // Rounded, this ratio would read 4.50 and seem to pass. It has to be shown as 4.49 and judged
    // below AA.
    QTest::newRow("2671E5 on 060201, 4.4999999999921:1")
        << "<body bgcolor=#060201 text=#2671E5>"
        << "txtcolor"
        << "Contrast with the background 4.49:1: normal text below AA, large text AA.";
    // The other side of the same threshold: barely above 4.5, so normal text passes AA and large
    // text passes AAA.
    QTest::newRow("BE64DB on 480B1D, 4.5000000000079:1")
        << "<body bgcolor=#480B1D text=#BE64DB>"
        << "txtcolor"
        << "Contrast with the background 4.50:1: normal text AA, large text AA and AAA.";
    // The near miss is in the second line: link against text lies just under 3 and must be shown
    // as 2.99, not as 3.00.
    QTest::newRow("a link 89BB09 against text 8212DB, 2.99999999999:1")
        << "<body bgcolor=#FFFFFF text=#8212DB link=#89BB09>"
        << "txtcolor2"
        << "Contrast with the background 2.28:1: normal text below AA, large text below AA.\n"
           "Contrast with the text 2.99:1: below 3:1.";
}

void TestForm1Paste::notesNearAThreshold() {
    QFETCH(QString, tag);
    QFETCH(QString, label);
    QFETCH(QString, note);
    paste(Way::CtrlV, 0, tag);
    // Each row is about a single label, given by its object name, and the other labels are left
    // unchecked.
    ColorLabel* preview = f_->label(qPrintable(label));
    QCOMPARE(preview->toolTip(), note);
    QVERIFY2(Description(preview).endsWith(u'\n' + note), qPrintable(Description(preview)));
}

void TestForm1Paste::notesFollowEverySliderStep() {
    ColorLabel* text = f_->label("txtcolor");
    ColorLabel* link = f_->label("txtcolor2");
    VSlider* backgroundGreen = f_->slider(0, 1);
    VSlider* textRed = f_->slider(1, 0);
    QString last = Description(text);
    // Green starts at 255, so the first move is a single step. It already shows in the note: black
    // text on this background falls from 21.00 to about 20.87.
    for (int value : {254, 200, 119}) {
        backgroundGreen->setValue(value);
        QVERIFY(Description(text) != last);
        last = Description(text);
        QVERIFY(last.endsWith(text->toolTip()));
        // Text and link are both still black, so the link's first line, its contrast with the
        // background, has to equal the whole note of the text label.
        QCOMPARE(link->toolTip().section(u'\n', 0, 0), text->toolTip());
    }
    // Text and link drawn alike: the link's contrast with the text follows the text's bars.
    QVERIFY(link->toolTip().endsWith(QStringLiteral("text 1.00:1: below 3:1.")));
    // The link's own sliders don't move, yet its note must change: red text against the black link
    // gives (0.2126 + 0.05) / 0.05, about 5.25, in place of 1.00.
    textRed->setValue(255);
    QVERIFY2(!link->toolTip().endsWith(QStringLiteral("text 1.00:1: below 3:1.")),
             qPrintable(link->toolTip()));
    QVERIFY(Description(link).endsWith(link->toolTip()));
}

void TestForm1Paste::hoverShowsTheNote() {
    ColorLabel* link = f_->label("txtcolor2");
    // No tip may be up beforehand, or the wait below could end on one that the hover didn't bring.
    QVERIFY(!QToolTip::isVisible());
    QTest::mouseMove(link, link->rect().center());
    // A second, different point, so that the pointer also moves within the label after entering
    // it.
    QTest::mouseMove(link, link->rect().center() + QPoint(2, 1));
    // The tip appears after a delay once the pointer rests, so it is waited for.
    QVERIFY(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    QCOMPARE(QToolTip::text(), link->toolTip());
}

QTEST_MAIN(TestForm1Paste)
#include "tst_form1_paste.moc"
