// Undo and redo of the main window, Copy as CSS and the nearest color that reads, driven as a
// person drives them: the pointer, the keys and the clipboard.
#include "model/bodytag.h"
#include "model/contrast.h"
#include "tests/support/contextmenu.h"
#include "tests/support/form1fixture.h"
#include "tests/support/sliderdriver.h"
#include "toolkit/program.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QPointer>
#include <QTimer>

using namespace plix;
using namespace plix::test;

namespace {

// The baseline the tests compare with: the tag the model builds from the default colors. WithText
// relies on it holding text=#000000.
const QString kDefaultTag = QString::fromStdString(BuildBodyTag(DefaultBodyColors()));

// The default tag with the text color given in place of black.
QString WithText(const char* hex) {
    // Works on a copy, since replace() changes its string in place and kDefaultTag is const. The
    // digits go in as given, so they must be six uppercase hex digits to equal the tag the window
    // copies.
    return QString(kDefaultTag)
        .replace(QStringLiteral("text=#000000"), QStringLiteral("text=#") + QLatin1String(hex));
}

} // namespace

// init() builds a fresh fixture for each test and each data row, and cleanup() destroys it, so a
// test starts from the default colors with no steps left over from the one before.
class TestForm1History : public QObject {
    Q_OBJECT

public:
    // The two kinds whose names start with Two must leave two steps to undo, the others one. The
    // length of the tags list in stepsUndoneAndRedone_data() says which.
    enum class Change { Drag, KeyRun, TwoKeyRuns, FieldEdit, TwoFieldEdits, PasteTag };
    Q_ENUM(Change)

private slots:
    void initTestCase() { ApplyProgramAppearance(); }
    void init() { f_ = std::make_unique<Form1Fixture>(); }
    void cleanup() { f_.reset(); }

    void stepsUndoneAndRedone_data();
    void stepsUndoneAndRedone();
    void newChangeDropsRedo();
    void undoKeysInAField_data();
    void undoKeysInAField();
    void menusOfferUndo();
    void copyAsCss();
    void ctrlCInAField();
    void cssPastedBack();
    void nearestReadableColor();

private:
    void make(Change change);
    // Goes through the Copy button, so it reads what a user would get. It overwrites the
    // clipboard: text that a test still needs has to be read before this is called.
    QString tag() {
        f_->clickCopy();
        return f_->clipboardText();
    }
    std::unique_ptr<Form1Fixture> f_;
};

// The slider and field changes act on group 1, the text color, whose components start at 0. The
// expected tags for them therefore differ from the default in text= alone.
void TestForm1History::make(Change change) {
    VSlider* red = f_->slider(1, 0);
    VSlider* green = f_->slider(1, 1);
    switch (change) {
    case Change::Drag: {
        SliderDriver driver(red);
        driver.dragThumb({10, 20, 30}, [] {});
        break;
    }
    case Change::KeyRun:
        red->setFocus();
        // Five presses of Down take red from 0 to 5, which gives text 050000.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(red, Qt::Key_Down);
        break;
    case Change::TwoKeyRuns:
        red->setFocus();
        // Red goes to 3 and green to 2, so the text color becomes 030200. The first undo takes
        // back green alone and leaves 030000.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(red, Qt::Key_Down);
        green->setFocus();
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(green, Qt::Key_Down);
        break;
    case Change::FieldEdit:
        f_->typeOver(f_->field(1, 0), QStringLiteral("123"));
        break;
    case Change::TwoFieldEdits:
        // Both edits are made in the same field, so it is the focus change between them that must
        // part the steps. 17 is 11 in hex and 34 is 22.
        f_->typeOver(f_->field(1, 0), QStringLiteral("17"));
        f_->field(1, 1)->setFocus(); // the focus leaves the field: the edit is done
        f_->typeOver(f_->field(1, 0), QStringLiteral("34"));
        break;
    case Change::PasteTag:
        // The whole tag goes into a single field of the visited link group and must set the five
        // colors, not just that field's component.
        f_->pasteOver(f_->field(3, 2), QStringLiteral("<body bgcolor=#102030 text=#405060 "
                                                      "link=#708090 vlink=#A0B0C0 alink=#D0E0F0>"));
        break;
    }
}

void TestForm1History::stepsUndoneAndRedone_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("tags"); // after the change, then after each undo
    // The empty first entry means that the exact color after the drag is not fixed; the test then
    // checks just that it differs from the default.
    QTest::newRow("a drag is one step") << Change::Drag << QStringList{QString(), kDefaultTag};
    QTest::newRow("a run of keys on one slider is one step")
        << Change::KeyRun << QStringList{WithText("050000"), kDefaultTag};
    QTest::newRow("runs on two sliders are two steps")
        << Change::TwoKeyRuns << QStringList{WithText("030200"), WithText("030000"), kDefaultTag};
    QTest::newRow("an edit of one field is one step")
        << Change::FieldEdit << QStringList{WithText("7B0000"), kDefaultTag};
    QTest::newRow("the focus leaving a field ends its step")
        << Change::TwoFieldEdits
        << QStringList{WithText("220000"), WithText("110000"), kDefaultTag};
    QTest::newRow("a paste of a whole tag is one step")
        << Change::PasteTag
        << QStringList{QStringLiteral("<body bgcolor=#102030 text=#405060 link=#708090 "
                                      "vlink=#A0B0C0 alink=#D0E0F0></body>"),
                       kDefaultTag};
}

// Walks the list forward with undo and back with redo. A row of n tags stands for n - 1 steps and
// must end with the default tag, because the extra undo is compared with that.
void TestForm1History::stepsUndoneAndRedone() {
    QFETCH(Change, change);
    QFETCH(QStringList, tags);
    make(change);
    const QString made = tag();
    QVERIFY(made != kDefaultTag);
    if (!tags.first().isEmpty())
        QCOMPARE(made, tags.first());
    // The keys go to a background slider, which make() does not touch directly, so undo has to
    // reach a change made in another control.
    VSlider* slider = f_->slider(0, 0);
    slider->setFocus();
    for (int step = 1; step < tags.size(); ++step) {
        QTest::keyClick(slider, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(tag(), tags[step]);
    }
    // Nothing before the first step.
    QTest::keyClick(slider, Qt::Key_Z, Qt::ControlModifier);
    // One undo too many must change nothing, and the redo loop below shows that it has not lost
    // the undone steps either.
    QCOMPARE(tag(), kDefaultTag);
    // Redone step by step, with either key.
    for (int step = int(tags.size()) - 2; step >= 0; --step) {
        // Odd steps use Ctrl+Shift+Z and even ones Ctrl+Y. With three tags, step 1 is redone with
        // the first and step 0 with the second; with two tags, Ctrl+Y alone is used.
        if (step % 2)
            QTest::keyClick(slider, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        else
            QTest::keyClick(slider, Qt::Key_Y, Qt::ControlModifier);
        // Step 0 is compared with the tag read after the change, as the first entry of the list
        // may be empty.
        QCOMPARE(tag(), step == 0 ? made : tags[step]);
    }
    // The fields show the colors too.
    QCOMPARE(f_->field(0, 0)->text(), QString::number(f_->slider(0, 0)->value()));
}

void TestForm1History::newChangeDropsRedo() {
    make(Change::KeyRun);
    VSlider* green = f_->slider(1, 1);
    green->setFocus();
    QTest::keyClick(green, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(tag(), kDefaultTag);
    // A new change after an undo: it must discard the undone run on red.
    QTest::keyClick(green, Qt::Key_Down);
    const QString after = tag();
    // Red is back at 0 and green is at 1. Ctrl+Y must then leave this as it is and not bring red's
    // 5 back.
    QCOMPARE(after, WithText("000100"));
    QTest::keyClick(green, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(tag(), after);
}

void TestForm1History::undoKeysInAField_data() {
    QTest::addColumn<QKeyCombination>("undo");
    QTest::newRow("ctrl+z") << QKeyCombination(Qt::ControlModifier, Qt::Key_Z);
}

// In a field, the keys undo the color change, not only the field's text.
void TestForm1History::undoKeysInAField() {
    QFETCH(QKeyCombination, undo);
    NumberField* field = f_->field(1, 0);
    f_->typeOver(field, QStringLiteral("200"));
    // The slider follows the typed text at once, so the undo key below comes before a move to
    // another control has ended the edit.
    QCOMPARE(f_->slider(1, 0)->value(), 200);
    QTest::keyClick(field, undo.key(), undo.keyboardModifiers());
    QCOMPARE(f_->slider(1, 0)->value(), 0);
    QCOMPARE(field->text(), QStringLiteral("0"));
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f_->slider(1, 0)->value(), 200);
}

void TestForm1History::menusOfferUndo() {
    // Gives the window one step to take back, so that the Undo items below have a reason to be
    // enabled.
    make(Change::KeyRun);
    // One control of each kind: slider, field and preview label. The list's type is spelled out
    // because the three pointers are of different classes.
    for (QWidget* control : std::initializer_list<QWidget*>{f_->slider(2, 1), f_->field(2, 1),
                                                            f_->label("txtcolor3")}) {
        const QList<QAction*> actions = ContextMenuActions(control);
        QAction* undoItem = nullptr;
        for (QAction* action : actions)
            if (action->shortcut() == QKeySequence(QKeySequence::Undo))
                undoItem = action;
        QVERIFY2(undoItem, qPrintable(control->objectName()));
        QVERIFY(undoItem->isEnabled());
    }
    // The field's menu holds one Undo, the window's.
    int undos = 0;
    // Counted separately, because the loop above keeps the last match and would not notice a
    // second one.
    for (QAction* action : ContextMenuActions(f_->field(2, 1)))
        undos += action->shortcut() == QKeySequence(QKeySequence::Undo) ? 1 : 0;
    QCOMPARE(undos, 1);
}

void TestForm1History::copyAsCss() {
    // 238 is EE in hex. It sets the link rule apart from the visited and active ones, so swapped
    // colors would show.
    f_->typeOver(f_->field(2, 2), QStringLiteral("238"));
    const QString css = QStringLiteral("body { background-color: #FFFFFF; color: #000000; }\n"
                                       "a:link { color: #0000EE; }\n"
                                       "a:visited { color: #000000; }\n"
                                       "a:active { color: #000000; }\n");
    // Emptied so that text from an earlier copy cannot satisfy the comparison. It is done again
    // before the menu item, which must put the same text there.
    QApplication::clipboard()->clear();
    QTest::keyClick(f_->slider(0, 0), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f_->clipboardText(), css);
    // The Copy to Clipboard button's menu, and the button itself still copies the tag.
    QApplication::clipboard()->clear();
    const QList<QAction*> items = ContextMenuActions(f_->button("copy"));
    // Beside it, Open Page... and Save Colors to Page, which has nothing to save to yet.
    QCOMPARE(items.size(), 3);
    QVERIFY(items[1]->isEnabled());
    QVERIFY(!items[2]->isEnabled());
    items.first()->trigger();
    QCOMPARE(f_->clipboardText(), css);
    QVERIFY(tag().startsWith(QStringLiteral("<body ")));
}

void TestForm1History::ctrlCInAField() {
    NumberField* field = f_->field(1, 1);
    f_->typeOver(field, QStringLiteral("42"));
    // With nothing selected, Ctrl+C copies the whole tag; with a selection, the selected text. 42
    // is 2A in hex, hence 002A00.
    field->deselect();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(f_->clipboardText(), WithText("002A00"));
    field->selectAll();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(f_->clipboardText(), QStringLiteral("42"));
}

// Copy as CSS, change, paste it back: every color as it was, in one step to undo.
void TestForm1History::cssPastedBack() {
    // Five different colors, so that one landing in the wrong place on its way through the CSS
    // changes the tag.
    f_->pasteOver(f_->field(0, 0), QStringLiteral("<body bgcolor=#fedcba text=#123456 "
                                                  "link=#0000ee vlink=#551a8b alink=#ff0000>"));
    const QString before = tag();
    QTest::keyClick(f_->slider(0, 0), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // Has to be read before the next tag(), which replaces the CSS on the clipboard.
    const QString css = f_->clipboardText();
    // Alters the active link's red and the background's blue, so the paste into a text color field
    // has to restore groups other than its own.
    f_->typeOver(f_->field(4, 0), QStringLiteral("1"));
    f_->typeOver(f_->field(0, 2), QStringLiteral("9"));
    QVERIFY(tag() != before);
    f_->pasteOver(f_->field(1, 1), css);
    QCOMPARE(tag(), before);
}

void TestForm1History::nearestReadableColor() {
    ColorLabel* label = f_->label("txtcolor");
    // Asks for the menu anew at each call, since the offer depends on the current colors. An item
    // that is there but hidden counts as no offer.
    const auto offer = [&]() -> QAction* {
        for (QAction* action : ContextMenuActions(label))
            if (action->isVisible() &&
                action->shortcut() == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A))
                return action;
        return nullptr;
    };
    QVERIFY2(!offer(), "black on white reads: nothing is offered");
    // Pasted into the red field, the gray sets the whole text color. Its contrast with white is
    // about 4.48:1, just under 4.5:1; 767676, one step darker, reaches about 4.54:1.
    f_->pasteOver(f_->field(1, 0), QStringLiteral("#777777"));
    QAction* nearest = offer();
    QVERIFY(nearest);
    nearest->trigger();
    QCOMPARE(tag(), WithText("767676"));
    QVERIFY(!offer());
    QVERIFY(label->toolTip().contains(QStringLiteral("4.54:1")));
    // One step to undo; the key does the same for the focused control's group.
    f_->slider(1, 1)->setFocus();
    QTest::keyClick(f_->slider(1, 1), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(tag(), WithText("777777"));
    // The focused control decides whose color the key changes, and this slider belongs to the text
    // color.
    f_->slider(1, 1)->setFocus();
    QTest::keyClick(f_->slider(1, 1), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tag(), WithText("767676"));
}

// The class with Q_OBJECT is defined in this .cpp and not in a header, so its moc output has to be
// included here.
QTEST_MAIN(TestForm1History)
#include "tst_form1_history.moc"
