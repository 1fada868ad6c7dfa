/*
 * Checks the main window's fixed layout and its state at start: positions, parents, stacking, tab
 * order, captions, colors and accessible names. A new window is shown and activated before each
 * test or data row and deleted after it, so that focus and values start afresh. Controls are found
 * by object name, either from the model's group tables or from names written out here, and their
 * places are compared in twips relative to the window. What properties cannot tell, such as the
 * drawn edges of the preview box and the gap behind a frame's caption, is read from pixels of a
 * grabbed image.
 */
#include "main_window/form1.h"
#include "main_window/groupcontrols.h"
#include "model/colorgroup.h"
#include "tests/support/textfit.h"
#include "toolkit/controls/colorlabel.h"
#include "toolkit/controls/line.h"
#include "toolkit/controls/modeltext.h"
#include "toolkit/controls/numberfield.h"
#include "toolkit/controls/pushbutton.h"
#include "toolkit/controls/vslider.h"
#include "toolkit/program.h"
#include "toolkit/window/twips.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QStyleOptionFrame>
#include <QTest>
#include <QWindow>

using namespace plix;

namespace {

// The rectangle of a control in the window's client coordinates, in twips.
QRect InWindowTwips(const QWidget* control, const QWidget* window) {
    // Mapped to the window because some controls are children of a frame, and their own x and y
    // would count from that frame. The window's 601 pixels are 9015 twips, so a pixel is 15 twips.
    const QRect r(control->mapTo(window, QPoint(0, 0)), control->size());
    return {r.x() * kTwipsPerPixel, r.y() * kTwipsPerPixel, r.width() * kTwipsPerPixel,
            r.height() * kTwipsPerPixel};
}

// Higher means drawn above its siblings.
int StackLevel(const QWidget* widget) {
    // Qt keeps sibling widgets in children() in stacking order, the topmost last. Two levels can
    // be compared only when both widgets have the same parent, and the widget must have one.
    return int(widget->parentWidget()->children().indexOf(const_cast<QWidget*>(widget)));
}

} // namespace

class TestForm1Layout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyProgramAppearance(); }
    void init();
    void cleanup();

    void window();
    void maximizeChangesNothing();
    void groupControls();
    void everyNamedControlOnce();
    void insideClientArea();
    void stacking_data();
    void stacking();
    void tabOrder_data();
    void tabOrder();
    void startState();
    void previewBox();
    void captionsFit();
    void frameCaptionInTopBorder();
    void fieldRefusesFourthCharacter_data();
    void fieldRefusesFourthCharacter();
    void accessibleNames();

private:
    // Finds a control by both type and name. A missing one ends the whole run through qFatal, so
    // the result is not null and callers can use it without a check.
    template <class T = QWidget> T* control(const char* name) const {
        auto* widget = form_->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    // Owned by the test: made in init() and deleted in cleanup(), as the window has no parent to
    // delete it.
    Form1* form_ = nullptr;
};

void TestForm1Layout::init() {
    form_ = new Form1;
    form_->show();
    form_->activateWindow();
    // Waits until the window is active, because QApplication::focusWidget() is null before that,
    // and the tab order and start state tests read it.
    QVERIFY(QTest::qWaitForWindowActive(form_));
}

void TestForm1Layout::cleanup() {
    delete form_;
    form_ = nullptr;
}

void TestForm1Layout::window() {
    QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form_->windowTitle(), QStringLiteral("Plix <body>"));
    // In pixels; insideClientArea() uses the same size in twips, 601 * 15 = 9015 by 274 * 15 =
    // 4110.
    QCOMPARE(form_->size(), QSize(601, 274));
    QCOMPARE(form_->geometry().topLeft(), QPoint(111, 155));
    QCOMPARE(form_->minimumSize(), form_->maximumSize()); // not resizable
    QVERIFY(!(form_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!form_->windowIcon().isNull());
    // An icon may give a smaller pixmap than asked for but does not scale one up, so this shows
    // that it holds an image of at least 32 by 32. The ratio 1.0 keeps the result the same on a
    // high-density display.
    QCOMPARE(form_->windowIcon().pixmap(QSize(32, 32), 1.0).size(), QSize(32, 32));
    QVERIFY(!form_->parentWidget());
}

// A title bar the program does not draw may offer a maximize button anyway (Qt's own on Wayland).
void TestForm1Layout::maximizeChangesNothing() {
    const QRect before = form_->geometry();
    form_->setWindowState(Qt::WindowMaximized);
    QVERIFY(!form_->isMaximized());
    // The native window keeps a state of its own beside the widget's, so both have to have
    // refused.
    QVERIFY(!(form_->windowHandle()->windowStates() & Qt::WindowMaximized));
    QCOMPARE(form_->geometry(), before);
    form_->showMinimized(); // minimizing is still the user's to do
    QVERIFY(form_->isMinimized());
}

// Goes through the model's table of names and works out where each frame, slider and field must
// lie from the group and component numbers.
void TestForm1Layout::groupControls() {
    for (int group = 0; group < kGroupCount; ++group) {
        const GroupControls& g = kGroupControls[group];
        auto* frame = form_->findChild<QGroupBox*>(ModelText(g.frameName));
        QVERIFY(frame);
        QCOMPARE(frame->parentWidget(), form_);
        QCOMPARE(frame->title(), ModelText(g.frameCaption));
        // Frames are 1320 twips apart and 1215 wide, which leaves 105 twips, or 7 pixels, between
        // neighbors. Group 2 starts at 120 + 2640 = 2760.
        const int frameLeft = 120 + 1320 * group;
        QCOMPARE(InWindowTwips(frame, form_), QRect(frameLeft, 120, 1215, 3855));
        for (int c = 0; c < kComponentCount; ++c) {
            auto* slider = form_->findChild<VSlider*>(ModelText(g.sliderNames[c]));
            QVERIFY2(slider, g.sliderNames[c].data());
            // Link, visited and active link sliders belong to their frames; the others lie
            // over their frames but belong to the window.
            QCOMPARE(slider->parentWidget(), group >= 2 ? static_cast<QWidget*>(frame) : form_);
            // Sliders are 360 twips apart, so the green one of group 2 lies at 2760 + 120 + 360 =
            // 3240 twips, or pixel 216. The place is the same whichever parent the slider has.
            QCOMPARE(InWindowTwips(slider, form_),
                     QRect(frameLeft + 120 + 360 * c, 360, 255, 3135));
            auto* field = form_->findChild<NumberField*>(ModelText(g.fieldNames[c]));
            QVERIFY2(field, g.fieldNames[c].data());
            QCOMPARE(field->parentWidget(), form_);
            // A field is 375 twips wide but the next one starts after 360, so neighbors overlap by
            // 15 twips, one pixel. That is why stacking_data() fixes which of them lies on top.
            QCOMPARE(InWindowTwips(field, form_), QRect(frameLeft + 60 + 360 * c, 3600, 375, 285));
        }
    }
}

void TestForm1Layout::everyNamedControlOnce() {
    QStringList names;
    // Names that start with qt_ belong to children Qt makes for itself, and these are left out of
    // the count.
    for (QWidget* w : form_->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            names << w->objectName();
    // The sum of the counts by type below: 15 sliders, 15 fields, 5 frames, 4 labels, 4 lines and
    // 4 buttons.
    QCOMPARE(names.size(), 47);
    // A set drops repeated names, so it has the same size only if no name is used twice. With a
    // repeated one, findChild() would return just one of the controls.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 47);
    QCOMPARE(form_->findChildren<VSlider*>().size(), 15);
    QCOMPARE(form_->findChildren<NumberField*>().size(), 15);
    QCOMPARE(form_->findChildren<QGroupBox*>().size(), 5);
    QCOMPARE(form_->findChildren<ColorLabel*>().size(), 4);
    QCOMPARE(form_->findChildren<Line*>().size(), 4);
    QCOMPARE(form_->findChildren<PushButton*>().size(), 4);
}

void TestForm1Layout::insideClientArea() {
    int right = 0, bottom = 0;
    for (QWidget* w : form_->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty())
            continue;
        const QRect r = InWindowTwips(w, form_);
        QVERIFY2(QRect(0, 0, 9015, 4110).contains(r), qPrintable(w->objectName()));
        // x plus width, since QRect::right() is one less than the edge.
        right = std::max(right, r.x() + r.width());
        bottom = std::max(bottom, r.y() + r.height());
    }
    // 8895 twips is pixel 593, where the preview box's right line ends, drawn at 592. 3975 is the
    // lower edge of the frames, 120 + 3855.
    QCOMPARE(right, 8895);
    QCOMPARE(bottom, 3975);
}

// Each row names two siblings whose order shows where they overlap or touch. The names go through
// data() into %s, so they must end in a null character.
void TestForm1Layout::stacking_data() {
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    for (int group = 0; group < kGroupCount; ++group) {
        const GroupControls& g = kGroupControls[group];
        const char* attribute = kColorGroups[group].attribute.data();
        for (int c = 0; c < kComponentCount; ++c)
            QTest::addRow("%s over %s", g.fieldNames[c].data(), g.frameName.data())
                << ModelText(g.fieldNames[c]) << ModelText(g.frameName);
        // Blue over green and green over red: in each one-pixel overlap the field to the right
        // wins.
        QTest::addRow("%s blue over green", attribute)
            << ModelText(g.fieldNames[2]) << ModelText(g.fieldNames[1]);
        QTest::addRow("%s green over red", attribute)
            << ModelText(g.fieldNames[1]) << ModelText(g.fieldNames[0]);
    }
    // Just the first two groups, because their sliders belong to the window and so are siblings of
    // the frames. The other sliders are children of their frames, and stacking() would fail on the
    // parents.
    for (int group = 0; group < 2; ++group)
        for (const auto& slider : kGroupControls[group].sliderNames)
            for (const char* frame : {"bgcolor", "Frame1"})
                QTest::addRow("%s over %s", slider.data(), frame) << ModelText(slider) << frame;
    // The lines must lie above the labels, or a label's background could cover the edges of the
    // box.
    for (const char* line : {"Line1", "Line2", "Line3", "Line4"})
        for (const char* label : {"txtcolor", "txtcolor2", "txtcolor3", "txtcolor4"})
            QTest::addRow("%s over %s", line, label) << line << label;
    // Together with the two rows below this fixes the whole order of the labels, from the top:
    // txtcolor3, txtcolor2, txtcolor, txtcolor4.
    QTest::newRow("txtcolor3 over txtcolor2") << "txtcolor3"
                                              << "txtcolor2";
    QTest::newRow("txtcolor2 over txtcolor") << "txtcolor2"
                                             << "txtcolor";
    QTest::newRow("txtcolor over txtcolor4") << "txtcolor"
                                             << "txtcolor4";
}

void TestForm1Layout::stacking() {
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    auto* up = form_->findChild<QWidget*>(upper);
    auto* low = form_->findChild<QWidget*>(lower);
    QVERIFY(up && low);
    // Checked first, since StackLevel() gives positions in the parent's list, which mean nothing
    // between different parents.
    QCOMPARE(up->parentWidget(), low->parentWidget());
    QVERIFY(StackLevel(up) > StackLevel(low));
}

void TestForm1Layout::tabOrder_data() {
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Tab") << false;
    QTest::newRow("Shift+Tab") << true;
}

void TestForm1Layout::tabOrder() {
    QFETCH(bool, backwards);
    // The 15 sliders, 15 fields and 4 buttons, with hsbRed again at the end to close the round.
    // The order is not that of the places on screen: fields with a 2 in their names come before
    // those with a 1.
    QStringList expected = {"hsbRed",     "hsbGreen",   "hsbBlue",    "hsbRed2",    "hsbGreen2",
                            "hsbBlue2",   "copy",       "exit",       "hsbRed3",    "hsbgreen3",
                            "hsbblue3",   "hsbred4",    "hsbgreen4",  "hsbblue4",   "hsbred5",
                            "hsbgreen5",  "hsbblue5",   "about",      "RedText2",   "GreenText2",
                            "BlueText2",  "redText1",   "GreenText1", "blueText1",  "RedText3",
                            "GreenText3", "BlueText3",  "RedText4",   "GreenText4", "BlueText4",
                            "RedText5",   "GreenText5", "BlueText5",  "Help",       "hsbRed"};
    // The list begins and ends with hsbRed, so the reversed one starts at the same control.
    if (backwards) // from hsbRed straight to Help, and round to hsbRed again
        std::reverse(expected.begin(), expected.end());
    QCOMPARE(QApplication::focusWidget(), control("hsbRed"));
    QStringList visited = {QApplication::focusWidget()->objectName()};
    // Starts at 1 because the first entry is where the focus already is; 34 key presses go once
    // round.
    for (qsizetype i = 1; i < expected.size(); ++i) {
        // Sent to whichever control has the focus now. Qt takes Tab with Shift as a step
        // backwards, as it does Backtab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

// Compares the controls with the model's defaults, then some of them with plain numbers, so that a
// wrong default in the table, which the loop would accept, is caught as well.
void TestForm1Layout::startState() {
    QCOMPARE(QApplication::focusWidget(), control("hsbRed"));
    for (int group = 0; group < kGroupCount; ++group) {
        const GroupControls& g = kGroupControls[group];
        const Rgb& defaults = kColorGroups[group].defaults;
        for (int c = 0; c < kComponentCount; ++c) {
            QCOMPARE(form_->findChild<VSlider*>(ModelText(g.sliderNames[c]))->value(),
                     int(defaults[c]));
            // The text must be the plain decimal number, with no padding: 0 and not 000.
            QCOMPARE(form_->findChild<NumberField*>(ModelText(g.fieldNames[c]))->text(),
                     QString::number(defaults[c]));
        }
    }
    QCOMPARE(control<VSlider>("hsbRed")->value(), 255);
    QCOMPARE(control<VSlider>("hsbred5")->value(), 0);
    QCOMPARE(control<NumberField>("blueText1")->text(), QStringLiteral("255"));
    QCOMPARE(control<NumberField>("BlueText5")->text(), QStringLiteral("0"));
    for (const char* name : {"txtcolor", "txtcolor2", "txtcolor3", "txtcolor4"})
        QCOMPARE(control<ColorLabel>(name)->backColor(), QColor(Qt::white));
    // The caption of "Text" is black like the others, whatever the color scheme.
    for (const char* name : {"txtcolor", "txtcolor2", "txtcolor3", "txtcolor4"})
        QCOMPARE(control<ColorLabel>(name)->foreColor(), QColor(Qt::black));
    // Reads the colors back from the window as a whole, so that the values it works with agree
    // with what the controls show.
    QCOMPARE(form_->CurrentBodyColors(), DefaultBodyColors());
}

// Checks the labels and lines by their properties first, then the result as drawn, since correct
// colors do not help if another control covers a line.
void TestForm1Layout::previewBox() {
    const struct {
        const char* name;
        const char* caption;
        bool underlined;
    } labels[] = {{"txtcolor", "Text", false},
                  {"txtcolor2", "Link", true},
                  {"txtcolor3", "VLink", true},
                  {"txtcolor4", "Alink", true}};
    for (const auto& l : labels) {
        auto* label = control<ColorLabel>(l.name);
        QCOMPARE(label->text(), QString::fromLatin1(l.caption));
        QCOMPARE(label->font().family(), QStringLiteral("Arial"));
        QCOMPARE(label->font().pointSizeF(), 15.75);
        QCOMPARE(label->font().weight(), QFont::Bold);
        QCOMPARE(label->font().underline(), l.underlined);
        QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        // Keeps the labels out of the tab order that tabOrder() expects.
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(control<Line>("Line3")->color(), QColor(Qt::white));
    QCOMPARE(control<Line>("Line4")->color(), QColor(Qt::white));
    QCOMPARE(control<Line>("Line1")->color(), QColor(Qt::black));
    QCOMPARE(control<Line>("Line2")->color(), QColor(Qt::black));
    // Both ends drawn: top from (448,16) to (592,16), right from (592,16) to (592,144).
    QCOMPARE(control<Line>("Line3")->geometry(), QRect(QPoint(448, 16), QPoint(592, 16)));
    QCOMPARE(control<Line>("Line2")->geometry(), QRect(QPoint(592, 16), QPoint(592, 144)));

    // The box as drawn: white edges top and left, default-colored right and bottom, white inside.
    // Read in logical pixels, so it holds on a 2x display too.
    const QImage image = form_->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    // Takes logical coordinates and reads the image's device pixels: on a 2x display (500, 16) is
    // read at (1000, 32).
    auto at = [&](int x, int y) {
        return image.pixelColor(int(x * ratio), int(y * ratio));
    };
    // One point on the top, right and bottom lines, away from the corners where two of them meet.
    // The last point, one pixel right of the box, must already show the window's own color.
    QCOMPARE(at(500, 16), QColor(Qt::white));
    QCOMPARE(at(592, 100), QColor(Qt::black));
    QCOMPARE(at(500, 144), QColor(Qt::black));
    QCOMPARE(at(593, 100), form_->palette().color(QPalette::Window));
}

// Every caption must show whole in its fixed box at the program's default font.
void TestForm1Layout::captionsFit() {
    QCOMPARE(test::TextsThatDoNotFit(form_), QStringList());
}

// The caption sits in the border: the line runs through the caption's middle, is broken behind
// it, and lies above the tops of the sliders in or over the frame.
void TestForm1Layout::frameCaptionInTopBorder() {
    const QImage image = form_->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QColor window = form_->palette().color(QPalette::Window);
    // A pixel that is not in the window's color belongs to a line, a text or a control.
    auto differs = [&](int x, int y) {
        return image.pixelColor(qRound(x * ratio), qRound(y * ratio)) != window;
    };
    const auto frames = form_->findChildren<QGroupBox*>();
    QCOMPARE(frames.size(), kGroupCount);
    for (const QGroupBox* frame : frames) {
        const QRect box(frame->mapTo(form_, QPoint(0, 0)), frame->size());
        // The caption's rectangle counts from the frame's corner, so it is moved by the frame's
        // place to match the grabbed image.
        const QRect caption = test::FrameCaptionRect(frame).translated(box.topLeft());
        // The border's top row, found where no caption lies: between the corner and the caption.
        const int x = box.left() + 4;
        // Goes down that column to the first pixel that differs. If no line is found it stops at
        // the frame's bottom, which is below the caption, so the next check fails.
        int border = box.top();
        while (border < box.bottom() && !differs(x, border))
            ++border;
        QVERIFY2(border > caption.top() && border < caption.bottom(), qPrintable(frame->title()));
        // One pixel before the caption must be plain window color, so the gap starts ahead of the
        // text; four pixels after it the line must be back.
        QVERIFY2(!differs(caption.left() - 1, border), "the line is not broken behind the caption");
        QVERIFY2(differs(caption.right() + 4, border), "the line does not go on after the caption");
        // Sliders are matched by their place and not by their parent, because those of the first
        // two groups belong to the window. One counts for this frame if it lies within the frame's
        // left and right edges.
        for (const VSlider* slider : form_->findChildren<VSlider*>()) {
            const QRect s(slider->mapTo(form_, QPoint(0, 0)), slider->size());
            if (s.left() >= box.left() && s.right() <= box.right())
                QVERIFY2(border < s.top(), qPrintable(slider->objectName()));
        }
    }
}

void TestForm1Layout::fieldRefusesFourthCharacter_data() {
    QTest::addColumn<bool>("paste");
    QTest::newRow("typed") << false;
    QTest::newRow("pasted") << true;
}

// The field starts with 255, already three characters. A fourth, typed or pasted, must be refused
// and not turn it into 2551 or push a digit out.
void TestForm1Layout::fieldRefusesFourthCharacter() {
    QFETCH(bool, paste);
    auto* field = control<NumberField>("GreenText1");
    field->setFocus();
    // Puts the cursor at the end and drops a selection. With the text selected, the 1 would
    // replace 255 and the limit would not be tested.
    field->end(false);
    if (paste) {
        QApplication::clipboard()->setText(QStringLiteral("1"));
        QTest::keySequence(field, QKeySequence::Paste);
    } else {
        QTest::keyClick(field, Qt::Key_1);
    }
    QCOMPARE(field->text(), QStringLiteral("255"));
    // The slider must not have moved either, as it follows the field's text.
    QCOMPARE(control<VSlider>("hsbGreen")->value(), 255);
}

// Checks three names word for word, one each for a background slider, a field and an active link
// slider, then makes sure that no slider or field lacks a name.
void TestForm1Layout::accessibleNames() {
    QCOMPARE(control("hsbRed")->accessibleName(), QStringLiteral("Background red"));
    QCOMPARE(control("BlueText4")->accessibleName(), QStringLiteral("Visited link blue value"));
    QCOMPARE(control("hsbgreen5")->accessibleName(), QStringLiteral("Active link green"));
    for (auto* w : form_->findChildren<QWidget*>()) {
        if (qobject_cast<VSlider*>(w) || qobject_cast<NumberField*>(w))
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        // A label already has its caption as text, so here it is the description that must be
        // filled.
        if (qobject_cast<ColorLabel*>(w))
            QVERIFY(!w->accessibleDescription().isEmpty());
    }
}

// Expands to main(), which creates the application object before the test object, as widgets
// cannot be made without one.
QTEST_MAIN(TestForm1Layout)
#include "tst_form1_layout.moc"
