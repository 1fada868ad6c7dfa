/*
 * Drives a shown Form1 by mouse, keyboard, clipboard and accessibility calls, and checks that
 * sliders, number fields, preview labels and the copied tag stay in step. Controls are addressed
 * by group and component: groups 0 to 4 are bgcolor, text, link, vlink and alink, and components 0
 * to 2 are red, green and blue. The slider holds the value that counts; a field may be empty or
 * keep typed zeros while its slider says otherwise. Several tests take a Preview before acting,
 * change the one entry that should differ, and compare the whole. Each test starts with a new
 * form, but the clipboard and the application are shared.
 */
#include "model/bodytag.h"
#include "tests/support/form1fixture.h"
#include "tests/support/sliderdriver.h"
#include "toolkit/program.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QClipboard>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>

using namespace plix;
using plix::test::ColorOf;
using plix::test::Form1Fixture;
using plix::test::SliderDriver;

// For the "values" column of fieldEdits_data, which holds one slider value for each key.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// What the four preview labels show: back and fore color of each, txtcolor first.
struct Preview {
    // Index i means the same label in both lists. Group 0 colors every entry of backs, and group g
    // from 1 to 4 colors fores[g - 1].
    QList<QColor> backs, fores;
    // Compares both lists in full, so a label that changed when it should not have fails the test
    // too.
    bool operator==(const Preview&) const = default;
};

// Reads the colors the labels hold, not painted pixels; it takes a copy, so a later repaint leaves
// an earlier Preview as it was.
Preview PreviewOf(const Form1Fixture& f) {
    Preview p;
    for (ColorLabel* label : f.previewLabels()) {
        p.backs << label->backColor();
        p.fores << label->foreColor();
    }
    return p;
}

// The tag of an untouched form: the background sliders at 255, all others at 0.
const QString kDefaultTag = QStringLiteral(
    "<body bgcolor=#FFFFFF text=#000000 link=#000000 vlink=#000000 alink=#000000></body>");

} // namespace

class TestForm1Coupling : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyProgramAppearance(); }
    // QTest calls this before every data row as well as every test, so one row's slider values
    // don't reach the next.
    void init() { f_ = std::make_unique<Form1Fixture>(); }
    void cleanup() { f_.reset(); }

    void dragRepaintsAtEveryStep();
    void trackClickOnTextRed();
    void fieldEdits_data();
    void fieldEdits();
    void emptyFieldKeepsSliderUntilItMoves();
    void eachGroupPaintsOnlyItsShare_data();
    void eachGroupPaintsOnlyItsShare();
    void badInputRefused_data();
    void badInputRefused();
    void stepRepaintsOnlyWhatChanged_data();
    void stepRepaintsOnlyWhatChanged();
    void copyPlacesTagFromSliders();
    void copyReplacesEveryFormat();
    void exitEndsProgramAndClosesInfoWindows();
    void caretStaysPut_data();
    void caretStaysPut();
    void enterPressesFocusedButton_data();
    void enterPressesFocusedButton();
    void enterAndEscapeElsewhereDoNothing_data();
    void enterAndEscapeElsewhereDoNothing();
    void accessibleTextMeetsTheRule_data();
    void accessibleTextMeetsTheRule();

private:
    std::unique_ptr<Form1Fixture> f_;
};

void TestForm1Coupling::dragRepaintsAtEveryStep() {
    VSlider* green = f_->slider(0, 1);
    green->setValue(0);
    // Taken after the slider is set to 0. Only its fore colors are used, as the backs are meant to
    // change while dragging.
    const Preview before = PreviewOf(*f_);
    QList<int> seen;
    // The callback runs at the stops of the drag, before the button is released, so an update that
    // came only on release would fail. The exact values are left open and only their order is
    // checked below.
    SliderDriver(green).dragThumb({15, 40, 90, 120}, [&] {
        const int value = green->value();
        seen << value;
        // A failing QCOMPARE in here returns from the lambda alone. The drag goes on, but the
        // failure is still recorded.
        QCOMPARE(f_->field(0, 1)->text(), QString::number(value));
        // Red and blue stay at their starting 255, so only the green part follows the slider.
        for (ColorLabel* label : f_->previewLabels())
            QCOMPARE(label->backColor(), ColorOf({255, Component(value), 255}));
        QCOMPARE(PreviewOf(*f_).fores, before.fores);
    });
    // Must come before the next line, which indexes four entries.
    QCOMPARE(seen.size(), 4);
    QVERIFY(seen[0] < seen[1] && seen[1] < seen[2] && seen[2] < seen[3]);
}

// One click below the thumb moves the slider from 0 to 20, as values grow downward. The text group
// is group 1, so the change shows in fores[0] as the color 20, 0, 0, and the other labels must
// stay as they were.
void TestForm1Coupling::trackClickOnTextRed() {
    const Preview before = PreviewOf(*f_);
    SliderDriver(f_->slider(1, 0)).clickTrackBelowThumb();
    QCOMPARE(f_->slider(1, 0)->value(), 20);
    QCOMPARE(f_->field(1, 0)->text(), QStringLiteral("20"));
    Preview expected = before;
    expected.fores[0] = ColorOf({20, 0, 0});
    QCOMPARE(PreviewOf(*f_), expected);
}

void TestForm1Coupling::fieldEdits_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("component");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("keys"); // typed over the whole text; '<' is Backspace at the end
    QTest::addColumn<QList<int>>("values"); // the slider after each key
    QTest::addColumn<QString>("finalText");
    // A field's text is rewritten as a plain number when its slider moves. In "007" over 0 the
    // first two keys leave the slider at 0, then the 7 moves it and the text becomes "7".
    QTest::newRow("link blue typed up to 128")
        << 2 << 2 << 0 << "128" << QList<int>{1, 12, 128} << "128";
    QTest::newRow("leading zeros end plain") << 3 << 0 << 0 << "007" << QList<int>{0, 0, 7} << "7";
    QTest::newRow("leading zeros over another value")
        << 4 << 1 << 200 << "007" << QList<int>{0, 0, 7} << "7";
    // The counterpart: the slider is already at 0 and stays there, so nothing rewrites the text
    // and "00" remains.
    QTest::newRow("zeros that change nothing stay as typed")
        << 1 << 2 << 0 << "00" << QList<int>{0, 0} << "00";
    // Backspace turns 255 into 25, then 2, then nothing. The empty field moves no slider, so the
    // last value stays 2.
    QTest::newRow("deleting digits walks the slider down")
        << 0 << 1 << 255 << "<<<" << QList<int>{25, 2, 2} << "";
    // 160 is A0 in hexadecimal, the smallest value whose first hex digit is a letter; on the way,
    // 16 is the first that needs two hex digits.
    QTest::newRow("hex letter edge") << 2 << 0 << 0 << "160" << QList<int>{1, 16, 160} << "160";
    QTest::newRow("maximum") << 3 << 2 << 0 << "255" << QList<int>{2, 25, 255} << "255";
}

void TestForm1Coupling::fieldEdits() {
    QFETCH(int, group);
    QFETCH(int, component);
    QFETCH(int, start);
    QFETCH(QString, keys);
    QFETCH(QList<int>, values);
    QFETCH(QString, finalText);
    VSlider* slider = f_->slider(group, component);
    NumberField* field = f_->field(group, component);
    slider->setValue(start);
    field->setFocus();
    // Backspace with everything selected would empty the field at once, so the deleting rows start
    // from a bare caret at the end.
    if (keys.startsWith(u'<'))
        field->end(false);
    else
        field->selectAll();
    // The values list needs one entry for each character of keys, because both are read with the
    // same index.
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys[i] == u'<')
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            plix::test::TypeText(field, keys.mid(i, 1));
        QCOMPARE(slider->value(), values[i]);
        // The preview follows the slider at every step, whatever the field holds.
        const QColor color = ColorOf(f_->form().CurrentBodyColors()[group]);
        // The background is checked on one label only; eachGroupPaintsOnlyItsShare covers all
        // four.
        if (group == 0)
            QCOMPARE(f_->label("txtcolor4")->backColor(), color);
        else
            QCOMPARE(f_->label(kGroupControls[group].previewLabel.data())->foreColor(), color);
    }
    QCOMPARE(field->text(), finalText);
}

void TestForm1Coupling::emptyFieldKeepsSliderUntilItMoves() {
    const Preview before = PreviewOf(*f_);
    f_->typeOver(f_->field(0, 0), QString());
    // Together with the typing of nothing above, this leaves the field empty, which the next line
    // confirms before anything is concluded from it.
    QTest::keyClick(f_->field(0, 0), Qt::Key_Backspace);
    QCOMPARE(f_->field(0, 0)->text(), QString());
    QCOMPARE(f_->slider(0, 0)->value(), 255);
    QCOMPARE(PreviewOf(*f_), before);
    f_->clickCopy();
    QCOMPARE(f_->clipboardText(), kDefaultTag); // the slider's value, not the empty field
    // The upper arrow lowers the value, here from 255 to 254. That the field then reads 254 shows
    // the slider counted on from its own value and not from the empty text.
    SliderDriver(f_->slider(0, 0)).clickUpperArrow();
    QCOMPARE(f_->field(0, 0)->text(), QStringLiteral("254"));
    for (ColorLabel* label : f_->previewLabels())
        QCOMPARE(label->backColor(), ColorOf({254, 255, 255}));
}

// One row for each slider, named after it, so a failure tells which control is wired wrongly.
void TestForm1Coupling::eachGroupPaintsOnlyItsShare_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("component");
    for (int g = 0; g < kGroupCount; ++g)
        for (int c = 0; c < kComponentCount; ++c)
            QTest::addRow("%s", kGroupControls[g].sliderNames[c].data()) << g << c;
}

void TestForm1Coupling::eachGroupPaintsOnlyItsShare() {
    QFETCH(int, group);
    QFETCH(int, component);
    // Every label starts in colors no group can produce by one step, so any repaint shows.
    for (ColorLabel* label : f_->previewLabels()) {
        label->setForeColor(0x123456);
        label->setBackColor(0x654321);
    }
    const Preview before = PreviewOf(*f_);
    VSlider* slider = f_->slider(group, component);
    // The new value must differ from the old one, or the slider would report no change and nothing
    // would be repainted. A slider at 0 goes to 99, and one at 255 goes to 100.
    slider->setValue(slider->value() == 0 ? 99 : 100);
    Preview expected = before;
    // The expected color comes from the form itself, so this test is about which labels are
    // painted. The values behind the color are checked by fieldEdits and the copy tests.
    const QColor color = ColorOf(f_->form().CurrentBodyColors()[group]);
    if (group == 0) {
        for (QColor& back : expected.backs)
            back = color;
    } else {
        // Group 0 has no fore color in the preview, so the text group, number 1, comes first in
        // fores.
        expected.fores[group - 1] = color;
    }
    QCOMPARE(PreviewOf(*f_), expected);
    QCOMPARE(f_->field(group, component)->text(), QString::number(slider->value()));
}

void TestForm1Coupling::badInputRefused_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("paste");   // otherwise typed, one key at a time
    QTest::addColumn<bool>("overAll"); // otherwise at the end of the text
    QTest::addColumn<QString>("input");
    // Each row is run twice, typed and pasted. Start and input are picked so that a lenient check
    // would let them through: 25 with 6 added is 256, just past the limit, "1e2" reads as 100 to a
    // parser of real numbers, and "0x1" as 1 to one that knows hex.
    const struct {
        const char* name;
        const char* start;
        bool overAll;
        QString input;
    } rows[] = {
        {"letter", "12", false, QStringLiteral("a")},
        {"minus sign", "12", true, QStringLiteral("-1")},
        {"plus sign", "12", true, QStringLiteral("+1")},
        {"blank before", "12", true, QStringLiteral(" ")},
        {"blank after", "12", false, QStringLiteral(" ")},
        {"non-ASCII digit", "12", false, QStringLiteral("\u0663")},
        {"full-width digit", "1", false, QStringLiteral("\uFF12")},
        {"exponent", "1", false, QStringLiteral("e2")},
        {"hex prefix", "0", false, QStringLiteral("x1")},
        {"above 255", "25", false, QStringLiteral("6")},
        {"far above 255", "12", true, QStringLiteral("999")},
        {"four digits", "255", false, QStringLiteral("5")},
        {"decimal point", "12", false, QStringLiteral(".")},
    };
    for (const auto& row : rows) {
        QTest::addRow("%s typed", row.name) << row.start << false << row.overAll << row.input;
        QTest::addRow("%s pasted", row.name) << row.start << true << row.overAll << row.input;
    }
    // In this row and the next two, a filter that trimmed the paste would leave a good number: 200
    // from "2000", and 12 from "1\n2" and "12a". The whole paste must be refused instead.
    QTest::newRow("pasted number too long is not cut")
        << "0" << true << true << QStringLiteral("2000");
    QTest::newRow("pasted text with a line break") << "0" << true << true << QStringLiteral("1\n2");
    QTest::newRow("pasted digits with a letter") << "0" << true << true << QStringLiteral("12a");
}

void TestForm1Coupling::badInputRefused() {
    QFETCH(QString, start);
    QFETCH(bool, paste);
    QFETCH(bool, overAll);
    QFETCH(QString, input);
    VSlider* slider = f_->slider(2, 1);
    NumberField* field = f_->field(2, 1);
    slider->setValue(start.toInt());
    // setValue writes nothing to the field if the slider already has that value, so the text is
    // set directly as well.
    field->setText(start); // as the slider left it, or as the user typed it ("0" stays "0")
    // Made after the starting value is set, so it counts only the changes the input causes.
    QSignalSpy sliderChanges(slider, &VSlider::changed);
    field->setFocus();
    if (overAll)
        field->selectAll();
    else
        field->end(false);
    if (paste) {
        // Goes through the real clipboard and the platform's paste shortcut, so the field meets
        // the text as one edit.
        QApplication::clipboard()->setText(input);
        QTest::keySequence(field, QKeySequence::Paste);
    } else {
        // Typed one key at a time, a key the text would accept may slip in between; the point
        // is what the field and slider hold after every key.
        for (QChar c : input) {
            plix::test::TypeText(field, QString(c));
            static const QRegularExpression digits(QStringLiteral("^[0-9]{0,3}$"));
            // Empty text passes on purpose: a field may be emptied, and toInt then gives 0 for the
            // limit check below.
            QVERIFY2(digits.match(field->text()).hasMatch(), qPrintable(field->text()));
            QVERIFY(field->text().toInt() <= 255);
        }
    }
    // A paste or a single key is one edit, refused as a whole, so neither text nor slider may
    // move. With several keys, such as "-1" over "12", the 1 may be taken on its own, and only the
    // general rules hold.
    if (paste || input.size() == 1) {
        QCOMPARE(field->text(), start);
        QCOMPARE(sliderChanges.count(), 0);
    }
    QVERIFY(slider->value() >= 0 && slider->value() <= 255);
    const QString text = field->text();
    // An empty field is the one case in which text and slider may disagree, since the slider keeps
    // its last value.
    QVERIFY(text.isEmpty() || text.toInt() == slider->value());
}

void TestForm1Coupling::stepRepaintsOnlyWhatChanged_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("repainted");
    // Names are in the order QStringList::sort gives, capitals before small letters, because the
    // log is sorted before it is compared. The row lists the moved slider, its field and the
    // labels its group colors.
    QTest::newRow("background") << 0 << QStringList{"GreenText1", "hsbGreen",  "txtcolor",
                                                    "txtcolor2",  "txtcolor3", "txtcolor4"};
    QTest::newRow("link, inside its frame")
        << 2 << QStringList{"GreenText3", "hsbgreen3", "txtcolor2"};
}

// A drag repaints at every step, so a step must not repaint the frames or the window beneath
// the slider and the field, nor any label its group does not color.
void TestForm1Coupling::stepRepaintsOnlyWhatChanged() {
    QFETCH(int, group);
    QFETCH(QStringList, repainted);
    // Returns false so that the paint goes on as usual. The set keeps each name once, however
    // often a widget is painted.
    struct PaintLog : QObject {
        QSet<QString> painted;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                painted << watched->objectName();
            return false;
        }
    } log;
    // Delivers paints still pending from the form's start, which would otherwise land in the log.
    QCoreApplication::processEvents();
    for (QWidget* w : f_->form().findChildren<QWidget*>())
        w->installEventFilter(&log);
    // findChildren leaves out the form itself, yet a repaint of the window beneath the controls is
    // one of the things to catch.
    f_->form().installEventFilter(&log);
    f_->slider(group, 1)->setValue(123);
    // Widgets ask for repaints through the event queue, so without this the log could still be
    // empty.
    QCoreApplication::processEvents();
    QStringList painted(log.painted.begin(), log.painted.end());
    painted.sort();
    QCOMPARE(painted, repainted);
}

void TestForm1Coupling::copyPlacesTagFromSliders() {
    f_->clickCopy();
    QCOMPARE(f_->clipboardText(), kDefaultTag);
    // A second Copy with nothing changed must give the same tag.
    f_->clickCopy();
    QCOMPARE(f_->clipboardText(), kDefaultTag);
    // Three values for each group, in the order of the tag: 0, 128, 255 becomes #0080FF, and 85,
    // 26, 139 becomes #551A8B.
    const int values[15] = {0, 128, 255, 255, 255, 0, 0, 0, 238, 85, 26, 139, 10, 5, 15};
    for (int i = 0; i < 15; ++i)
        f_->slider(i / 3, i % 3)->setValue(values[i]);
    f_->field(4, 2)->clear(); // the field is not what Copy reads
    f_->clickCopy();
    QCOMPARE(f_->clipboardText(),
             QStringLiteral("<body bgcolor=#0080FF text=#FFFF00 link=#0000EE vlink=#551A8B "
                            "alink=#0A050F></body>"));
    // The lower arrow raises vlink's red by one, from 85 to 86, which is 55 to 56 in hexadecimal.
    SliderDriver(f_->slider(3, 0)).clickLowerArrow();
    f_->clickCopy();
    QVERIFY(f_->clipboardText().contains(QStringLiteral("vlink=#561A8B")));
}

void TestForm1Coupling::copyReplacesEveryFormat() {
    auto* data = new QMimeData;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    data->setImageData(picture);
    data->setText(QStringLiteral("old text"));
    data->setHtml(QStringLiteral("<b>old</b>"));
    // The clipboard takes ownership of the data, so the test must not delete it.
    QApplication::clipboard()->setMimeData(data);
    // Makes sure a picture was there to replace; otherwise its absence after Copy would prove
    // nothing.
    QVERIFY(QApplication::clipboard()->mimeData()->hasImage());
    f_->clickCopy();
    // Asked for only after Copy, as the clipboard's earlier data object need not outlive the
    // replacement.
    const QMimeData* now = QApplication::clipboard()->mimeData();
    QCOMPARE(now->formats(), QStringList{QStringLiteral("text/plain")});
    QVERIFY(!now->hasImage());
    QCOMPARE(now->text(), kDefaultTag);
}

void TestForm1Coupling::exitEndsProgramAndClosesInfoWindows() {
    QTest::mouseClick(f_->button("Help"), Qt::LeftButton);
    QTest::mouseClick(f_->button("about"), Qt::LeftButton);
    // The form and the two information windows make three; a leftover from an earlier test would
    // upset the count.
    QVERIFY(QTest::qWaitFor([&] { return QApplication::topLevelWidgets().size() == 3; }));
    QCOMPARE(QApplication::topLevelWidgets().size(), 3);
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    // Queued so that the click arrives inside exec. A request to quit made before the event loop
    // runs would have no effect.
    QTimer::singleShot(0, this, [&] { QTest::mouseClick(f_->button("exit"), Qt::LeftButton); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); }); // a fail-safe only
    // 0 means the exit button ended the loop; 99 means the fail-safe did.
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(quitting.count(), 1);
    // A closed window may still exist as an object, so visibility is checked and not the number of
    // windows.
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

// Keys a person presses in GreenText1, which holds the given text with the caret at `caret`
// (and `selected` characters selected after it), then the text the field ends with.
void TestForm1Coupling::caretStaysPut_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("typed"); // after the delete key, if any
    QTest::addColumn<bool>("deleteFirst");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedCaret");
    // Delete the middle digit: 25 stays as typed, so the caret stays after the 2.
    QTest::newRow("edit in the middle") << "255" << 1 << 0 << "1" << true << "215" << 2;
    // Delete leaves 55 with the caret at the start, then the 1 makes 155 and the caret stands
    // after it.
    QTest::newRow("edit at the start") << "255" << 0 << 0 << "1" << true << "155" << 1;
    // Both fives are selected, so the 0 replaces them and gives 20.
    QTest::newRow("over a selection") << "255" << 1 << 2 << "0" << false << "20" << 2;
    // 07 becomes 7: the text changes, so the caret goes to the end.
    QTest::newRow("leading zero dropped") << "9" << 0 << 1 << "07" << false << "7" << 1;
}

void TestForm1Coupling::caretStaysPut() {
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(int, selected);
    QFETCH(QString, typed);
    QFETCH(bool, deleteFirst);
    QFETCH(QString, expected);
    QFETCH(int, expectedCaret);
    NumberField* field = f_->field(0, 1);
    f_->typeOver(field, start);
    QCOMPARE(field->text(), start);
    field->setCursorPosition(caret);
    // Selecting moves the caret to the end of the selection, so the position set above matters
    // only for rows that select nothing.
    if (selected > 0)
        field->setSelection(caret, selected);
    if (deleteFirst)
        QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), expected);
    QCOMPARE(field->cursorPosition(), expectedCaret);
    QCOMPARE(f_->slider(0, 1)->value(), expected.toInt());
}

void TestForm1Coupling::enterPressesFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const char* button : {"copy", "Help", "about", "exit"}) {
        QTest::addRow("%s, Return", button) << button << int(Qt::Key_Return) << 0;
        // A real keypad Enter carries this modifier, so a button that compared modifiers strictly
        // would fail here.
        QTest::addRow("%s, keypad Enter", button)
            << button << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::addRow("%s, Space", button) << button << int(Qt::Key_Space) << 0;
    }
}

void TestForm1Coupling::enterPressesFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    PushButton* target = f_->button(qPrintable(button));
    // Exit would end the test program: its click is all that is checked here.
    if (button == u"exit")
        QObject::disconnect(target, &QPushButton::clicked, nullptr, nullptr);
    // Made after the disconnect above, which drops every receiver of clicked and would have cut
    // off the spy too.
    QSignalSpy clicks(target, &QPushButton::clicked);
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicks.count(), 1);
    // Help and about open windows of their own. They are closed here because later rows and tests
    // look at which top-level windows exist.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != &f_->form())
            window->close();
}

void TestForm1Coupling::enterAndEscapeElsewhereDoNothing_data() {
    QTest::addColumn<bool>("onField"); // otherwise on a slider
    QTest::addColumn<int>("key");
    QTest::newRow("Return on a slider") << false << int(Qt::Key_Return);
    QTest::newRow("Escape on a slider") << false << int(Qt::Key_Escape);
    QTest::newRow("Return on a field") << true << int(Qt::Key_Return);
    QTest::newRow("Escape on a field") << true << int(Qt::Key_Escape);
}

void TestForm1Coupling::enterAndEscapeElsewhereDoNothing() {
    QFETCH(bool, onField);
    QFETCH(int, key);
    // The cast gives both branches a common type, as a field and a slider are different classes.
    QWidget* target = onField ? static_cast<QWidget*>(f_->field(2, 0)) : f_->slider(2, 0);
    // Kept by pointer, since a QSignalSpy is a QObject and can't be copied into a list.
    QList<QSignalSpy*> spies;
    for (const char* name : {"copy", "Help", "about", "exit"})
        spies << new QSignalSpy(f_->button(name), &QPushButton::clicked);
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));
    for (QSignalSpy* spy : spies) {
        QCOMPARE(spy->count(), 0);
        delete spy;
    }
    // Catches an Escape that closes the window the way it closes a dialog; the count below catches
    // an information window that opened.
    QVERIFY(f_->form().isVisible());
    QCOMPARE(QApplication::topLevelWidgets().size(), 1);
    QCOMPARE(f_->form().CurrentBodyColors(), DefaultBodyColors());
}

// What an assistive tool can do to a field through Qt's accessibility interfaces, the same
// calls the AT-SPI bridge makes for it.
void TestForm1Coupling::accessibleTextMeetsTheRule_data() {
    QTest::addColumn<QString>("how"); // set, insert or replace
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // of RedText3, which holds "123"
    // Five bad texts by three routes. Inserting 999 at position 1 would give 199923, so the result
    // of the edit has to be judged and not just the text handed in.
    for (const char* how : {"set", "insert", "replace"}) {
        QTest::addRow("%s 999", how) << how << "999"
                                     << "123";
        QTest::addRow("%s abc", how) << how << "abc"
                                     << "123";
        QTest::addRow("%s 12345", how) << how << "12345"
                                       << "123";
        QTest::addRow("%s minus", how) << how << "-1"
                                       << "123";
        QTest::addRow("%s Arabic-Indic digit", how) << how << QString(QChar(0x0663)) << "123";
    }
    // Good values come only by set and replace: the field already holds three digits, and
    // inserting another would make four.
    QTest::newRow("set a good value") << "set"
                                      << "42"
                                      << "42";
    QTest::newRow("replace with a good value") << "replace"
                                               << "7"
                                               << "7";
}

void TestForm1Coupling::accessibleTextMeetsTheRule() {
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    NumberField* field = f_->field(2, 0);
    f_->typeOver(field, QStringLiteral("123"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    // Without an interface the calls below would go through a null pointer, so the test stops
    // here.
    QVERIFY(accessible);
    if (how == u"set") {
        accessible->setText(QAccessible::Value, text);
    } else {
        QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
        QVERIFY(editable);
        // Insert leaves the old digits around the new text, while replace covers offsets 0 up to
        // 3, which is the whole of "123".
        if (how == u"insert")
            editable->insertText(1, text);
        else
            editable->replaceText(0, 3, text);
    }
    // Field, slider and body color are checked in turn, since a refused text could still have
    // reached one of the later two.
    QCOMPARE(field->text(), expected);
    QCOMPARE(f_->slider(2, 0)->value(), expected.toInt());
    QCOMPARE(f_->form().CurrentBodyColors()[2][0], Component(expected.toInt()));
}

QTEST_MAIN(TestForm1Coupling)
#include "tst_form1_coupling.moc"
