// Pick From Screen on the main window with a picker the test answers for the desktop: where it
// is offered, which group the picked color lands in, and that a pick is one step to undo.
#include "model/bodytag.h"
#include "platform/screencolorpicker.h"
#include "tests/support/contextmenu.h"
#include "tests/support/form1fixture.h"
#include "toolkit/controls/colors.h"
#include "toolkit/controls/modeltext.h"
#include "toolkit/program.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

using namespace plix;
using namespace plix::test;

namespace {

// The tests both send this combination with QTest::keySequence and compare it with the shortcut
// that the "Pick From Screen" entry shows, so a changed shortcut in the window must be changed
// here too.
const QKeySequence kPickKey(Qt::CTRL | Qt::SHIFT | Qt::Key_P);

// Stands for the desktop: the test says whether picking is offered and what a pick gives.
class TestPicker : public ScreenColorPicker {
public:
    // Makes the base class's offer switch callable from a test, at any time: before the window is
    // built or while a menu is open. The reason defaults to an empty string, which suits offering.
    void offer(bool offered, const QString& why = {}) { setOffered(offered, why); }
    void answer(const QColor& color) { finish(color); }
    void giveUp() { cancel(); }
    // Stays at 0 when a request was refused, and at 1 when a second request came during a pending
    // pick.
    int starts = 0;
    bool popupOpenAtStart = false; // whether a menu was still open as the last pick began

protected:
    // Only records that a pick began. The pick then stays pending until the test calls answer() or
    // giveUp(), which lets a test look at the window in the middle of a pick.
    void start() override {
        ++starts;
        popupOpenAtStart = QApplication::activePopupWidget() != nullptr;
    }
};

// Finds an entry by its visible text. Mnemonic marks are removed first, so "&Pick From Screen"
// matches "Pick From Screen". The first match wins.
QAction* Entry(const QList<QAction*>& actions, const QString& text) {
    for (QAction* action : actions)
        if (QString(action->text()).remove(u'&') == text)
            return action;
    // A null result means the menu has no such entry. notOfferedSaysWhy() relies on this to pass
    // over entries that a widget doesn't have.
    return nullptr;
}

// Label and LabelBackground name the same widget. They differ in which of its two entries the test
// row triggers, and so in the color that should change.
enum class Place { Slider, Field, Label, LabelBackground };

} // namespace

// Lets QFETCH and addColumn carry a Place in a QVariant. The macro specializes a Qt template, so
// it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Place)

class TestForm1Pick : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyProgramAppearance(); }
    // Runs before each test row, so starts begins at 0 and the colors at their defaults. The raw
    // pointer is taken before the move, which leaves the unique_ptr empty; from then on the picker
    // belongs to the fixture and picker_ only observes it.
    void init() {
        auto picker = std::make_unique<TestPicker>();
        picker_ = picker.get();
        picker_->offer(true);
        f_ = std::make_unique<Form1Fixture>(std::move(picker));
    }
    // Destroys the window after each row, also after a failed one. picker_ must not be used from
    // here until init() sets it again.
    void cleanup() { f_.reset(); }

    void menuEntryPicksIntoItsGroup_data();
    void menuEntryPicksIntoItsGroup();
    void keyPicksIntoFocusedGroup_data();
    void keyPicksIntoFocusedGroup();
    void pickIsOneUndoStep();
    void cancelledPickChangesNothing();
    void notOfferedSaysWhy();
    void noSecondPickOnTheFirst();
    void pickTriggeredInAnOpenMenuClosesIt();
    void menuOpenedBeforeTheDesktopAnswers_data();
    void menuOpenedBeforeTheDesktopAnswers();

private:
    QWidget* control(Place place, int group);
    // Reads the colors the way a user gets them, through the Copy button and the clipboard. It is
    // therefore not a passive getter: it clicks in the window and replaces the clipboard's text.
    QString tag() {
        f_->clickCopy();
        return f_->clipboardText();
    }
    TestPicker* picker_ = nullptr;
    std::unique_ptr<Form1Fixture> f_;
};

QWidget* TestForm1Pick::control(Place place, int group) {
    // Indexed by group. The background has no label of its own, so index 0 only keeps the others
    // aligned: group 2 gives "txtcolor2".
    static const char* const kLabels[] = {"txtcolor", "txtcolor", "txtcolor2", "txtcolor3",
                                          "txtcolor4"};
    switch (place) {
    case Place::Slider:
        return f_->slider(group, 1);
    case Place::Field:
        return f_->field(group, 2);
    case Place::Label:
    case Place::LabelBackground:
        return f_->label(kLabels[group]);
    }
    return nullptr;
}

void TestForm1Pick::menuEntryPicksIntoItsGroup_data() {
    QTest::addColumn<Place>("place");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");
    const QString pick = QStringLiteral("Pick From Screen");
    // Also indexed by group. Each text differs from the starting colors, white background and
    // black for the rest, in one attribute. The picked color 26, 43, 60 is 1A, 2B, 3C in
    // hexadecimal.
    const QString expected[] = {
        QStringLiteral("<body bgcolor=#1A2B3C text=#000000 link=#000000 vlink=#000000 "
                       "alink=#000000></body>"),
        QStringLiteral("<body bgcolor=#FFFFFF text=#1A2B3C link=#000000 vlink=#000000 "
                       "alink=#000000></body>"),
        QStringLiteral("<body bgcolor=#FFFFFF text=#000000 link=#1A2B3C vlink=#000000 "
                       "alink=#000000></body>"),
        QStringLiteral("<body bgcolor=#FFFFFF text=#000000 link=#000000 vlink=#1A2B3C "
                       "alink=#000000></body>"),
        QStringLiteral("<body bgcolor=#FFFFFF text=#000000 link=#000000 vlink=#000000 "
                       "alink=#1A2B3C></body>"),
    };
    static const char* const kGroups[] = {"bgcolor", "text", "link", "vlink", "alink"};
    for (int group = 0; group < kGroupCount; ++group) {
        QTest::addRow("%s slider", kGroups[group])
            << Place::Slider << group << pick << expected[group];
        QTest::addRow("%s field", kGroups[group])
            << Place::Field << group << pick << expected[group];
        // Group 0 is left out because the background has no label; its color is reached from the
        // other groups' labels in the rows after the loop.
        if (group > 0)
            QTest::addRow("%s label", kGroups[group])
                << Place::Label << group << pick << expected[group];
    }
    // The group here says which label's menu is opened, not which color changes. Opened on the
    // link label, group 2, the entry must still set bgcolor, hence expected[0].
    QTest::addRow("background from the link label")
        << Place::LabelBackground << 2 << QStringLiteral("Pick Background From Screen")
        << expected[0];
    QTest::addRow("background from the text label")
        << Place::LabelBackground << 1 << QStringLiteral("Pick Background From Screen")
        << expected[0];
}

void TestForm1Pick::menuEntryPicksIntoItsGroup() {
    QFETCH(Place, place);
    QFETCH(int, group);
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    QAction* item = Entry(ContextMenuActions(control(place, group)), entry);
    QVERIFY(item);
    QVERIFY(item->isEnabled());
    // The key belongs to the entry for the widget's own group, so the background entry isn't held
    // to it.
    if (place != Place::LabelBackground)
        QCOMPARE(item->shortcut(), kPickKey);
    // Triggering only begins the pick. The color reaches the window with answer(), after which the
    // whole tag is compared, so a color landing in a second group would show as well.
    item->trigger();
    QCOMPARE(picker_->starts, 1);
    picker_->answer(QColor(0x1a, 0x2b, 0x3c));
    QCOMPARE(tag(), expected);
}

// The rows vary the component as well as the group, because the focused component must not matter:
// with focus on red alone, a pick still sets red, green and blue.
void TestForm1Pick::keyPicksIntoFocusedGroup_data() {
    QTest::addColumn<bool>("inField");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("component");
    QTest::newRow("background red slider") << false << 0 << 0;
    QTest::newRow("text blue slider") << false << 1 << 2;
    QTest::newRow("link green field") << true << 2 << 1;
    QTest::newRow("alink red field") << true << 4 << 0;
}

// What a picked color moves, the fields and the preview show as after any move of the sliders.
void TestForm1Pick::keyPicksIntoFocusedGroup() {
    QFETCH(bool, inField);
    QFETCH(int, group);
    QFETCH(int, component);
    // The casts give both branches the common type QWidget*, since a field and a slider are
    // different classes and the conditional operator needs one type.
    QWidget* focused = inField ? static_cast<QWidget*>(f_->field(group, component))
                               : static_cast<QWidget*>(f_->slider(group, component));
    focused->setFocus();
    QTest::keySequence(focused, kPickKey);
    QCOMPARE(picker_->starts, 1);
    picker_->answer(QColor(200, 100, 7));
    const int values[] = {200, 100, 7};
    // The three values differ, so swapped components would fail. Fields hold plain decimals: the
    // last one must read "7", not "007".
    for (int c = 0; c < kComponentCount; ++c) {
        QCOMPARE(f_->slider(group, c)->value(), values[c]);
        QCOMPARE(f_->field(group, c)->text(), QString::number(values[c]));
    }
    const QColor expected(200, 100, 7);
    const QList<ColorLabel*> labels = f_->previewLabels();
    // The background group is painted behind all the preview labels, while another group colors
    // the text of one. Labels start at group 1, so link, group 2, is labels[1].
    if (group == 0) {
        for (ColorLabel* label : labels)
            QCOMPARE(label->palette().color(label->backgroundRole()), expected);
    } else {
        ColorLabel* label = labels[group - 1];
        QCOMPARE(label->palette().color(label->foregroundRole()), expected);
    }
}

void TestForm1Pick::pickIsOneUndoStep() {
    const QString before = tag();
    f_->slider(3, 0)->setFocus();
    QTest::keySequence(f_->slider(3, 0), kPickKey);
    picker_->answer(QColor(10, 20, 30));
    QCOMPARE(tag(), QStringLiteral("<body bgcolor=#FFFFFF text=#000000 link=#000000 "
                                   "vlink=#0A141E alink=#000000></body>"));
    // tag() has clicked Copy since the pick, so the focus is put back before Undo is sent to the
    // slider.
    f_->slider(3, 0)->setFocus();
    QTest::keySequence(f_->slider(3, 0), QKeySequence::Undo);
    // The pick changed three components, 0A, 14 and 1E. Were they recorded as separate steps, a
    // single Undo would leave part of #0A141E behind and this comparison would fail.
    QCOMPARE(tag(), before);
}

void TestForm1Pick::cancelledPickChangesNothing() {
    const QString before = tag();
    f_->field(0, 0)->setFocus();
    QTest::keySequence(f_->field(0, 0), kPickKey);
    QCOMPARE(picker_->starts, 1);
    picker_->giveUp();
    QCOMPARE(tag(), before);
    // The background starts white, so its red field must still read 255.
    QCOMPARE(f_->field(0, 0)->text(), QStringLiteral("255"));
    // The entry is there again for the next try.
    QAction* item = Entry(ContextMenuActions(f_->slider(0, 0)), QStringLiteral("Pick From Screen"));
    QVERIFY(item);
    QVERIFY(item->isEnabled());
}

void TestForm1Pick::notOfferedSaysWhy() {
    const QString why = QStringLiteral("No desktop portal is running.");
    // The offer is withdrawn after the window was built, so the entries have to follow a change
    // and not just the state at construction.
    picker_->offer(false, why);
    for (QWidget* place :
         {control(Place::Slider, 1), control(Place::Field, 4), control(Place::Label, 2)}) {
        const QList<QAction*> menu = ContextMenuActions(place);
        for (const char* text : {"Pick From Screen", "Pick Background From Screen"}) {
            QAction* item = Entry(menu, QString::fromLatin1(text));
            // Only the label is required to have both entries. On the slider and the field an
            // absent entry is passed over, and one that is present must be disabled and give the
            // reason.
            if (!item && place != control(Place::Label, 2))
                continue;
            QVERIFY2(item, text);
            QVERIFY(!item->isEnabled());
            QCOMPARE(item->toolTip(), why);
        }
    }
    f_->slider(1, 0)->setFocus();
    QTest::keySequence(f_->slider(1, 0), kPickKey);
    // The key must obey the same state as the menu entry: with picking not offered, it begins
    // nothing.
    QCOMPARE(picker_->starts, 0);
    // Offered once the desktop says so, without its reason left behind.
    picker_->offer(true);
    QAction* item = Entry(ContextMenuActions(f_->slider(1, 0)), QStringLiteral("Pick From Screen"));
    QVERIFY(item->isEnabled());
    QVERIFY(item->toolTip() != why);
}

void TestForm1Pick::noSecondPickOnTheFirst() {
    f_->slider(2, 0)->setFocus();
    QTest::keySequence(f_->slider(2, 0), kPickKey);
    f_->slider(1, 0)->setFocus();
    // The second request comes from another group while the first pick is pending. It must neither
    // start the picker again nor redirect the answer, which still belongs to group 2.
    QTest::keySequence(f_->slider(1, 0), kPickKey);
    QCOMPARE(picker_->starts, 1);
    QAction* item = Entry(ContextMenuActions(f_->field(3, 0)), QStringLiteral("Pick From Screen"));
    QVERIFY(!item->isEnabled());
    // The answer goes to the group the pick was for.
    picker_->answer(QColor(1, 2, 3));
    QCOMPARE(tag(), QStringLiteral("<body bgcolor=#FFFFFF text=#000000 link=#010203 "
                                   "vlink=#000000 alink=#000000></body>"));
}

// An assistive tool triggers a menu's item without the menu closing, as a click would close it:
// the pick must not run beneath the menu, which would cover the screen and hold the pointer.
void TestForm1Pick::pickTriggeredInAnOpenMenuClosesIt() {
    QWidget* field = f_->field(2, 0);
    bool triggered = false;
    QTimer look;
    look.setInterval(10);
    // Polls for the open menu. It is set going before the event is sent, so it also works if the
    // field's menu runs its own event loop inside sendEvent.
    connect(&look, &QTimer::timeout, field, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopping first makes this a single attempt, so the entry can't be triggered twice.
        look.stop();
        QAction* item = Entry(menu->actions(), QStringLiteral("Pick From Screen"));
        if (item) {
            item->trigger();
            triggered = true;
        }
        // Closes a menu that is still open, for instance when the entry wasn't found, so the test
        // fails on its checks instead of leaving a popup behind.
        if (QApplication::activePopupWidget())
            menu->close();
    });
    look.start();
    const QPoint middle = field->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, middle, field->mapToGlobal(middle));
    QApplication::sendEvent(field, &event);
    // Waits for both conditions because the menu may close only after trigger() has returned.
    QVERIFY(QTest::qWaitFor([&] { return triggered && !QApplication::activePopupWidget(); }));
    QCOMPARE(picker_->starts, 1);
    QVERIFY2(!picker_->popupOpenAtStart, "the menu closed before the pick began");
    picker_->answer(QColor(1, 2, 3));
    QCOMPARE(tag(), QStringLiteral("<body bgcolor=#FFFFFF text=#000000 link=#010203 "
                                   "vlink=#000000 alink=#000000></body>"));
}

void TestForm1Pick::menuOpenedBeforeTheDesktopAnswers_data() {
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QString>("why");
    QTest::newRow("offered") << true << QString();
    QTest::newRow("not offered") << false << QStringLiteral("No desktop portal is running.");
}

// The desktop's answer whether it picks comes after the window's first frame, and may come after
// a menu opened first thing: the menu says it waits, then what the answer was, while still open.
void TestForm1Pick::menuOpenedBeforeTheDesktopAnswers() {
    QFETCH(bool, offered);
    QFETCH(QString, why);
    const QString waiting = QStringLiteral("Waiting for the desktop portal to answer.");
    // Builds its own window instead of using f_, because the picker must already be in the waiting
    // state when the form receives it, and init() offers picking from the start.
    auto picker = std::make_unique<TestPicker>();
    TestPicker* desktop = picker.get();
    desktop->offer(false, waiting);
    Form1 form(std::move(picker));
    form.show();
    QWidget* slider = form.findChild<VSlider*>(ModelText(kGroupControls[1].sliderNames[0]));
    QVERIFY(slider);
    const QPoint middle = slider->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, middle, slider->mapToGlobal(middle));
    QApplication::sendEvent(slider, &event);
    // A QPointer becomes null if the menu is destroyed. The second QVERIFY(menu) below uses that
    // to show that the answer left the menu in place, before item is read again.
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* item = Entry(menu->actions(), QStringLiteral("Pick From Screen"));
    QVERIFY(item);
    QVERIFY(!item->isEnabled());
    QCOMPARE(item->toolTip(), waiting);
    // The answer arrives with the menu open, and the same QAction is checked afterwards: the entry
    // must be updated in place, not just be right in the next menu.
    desktop->offer(offered, why);
    QVERIFY(menu);
    QCOMPARE(item->isEnabled(), offered);
    // An entry with no tip of its own shows its text.
    QCOMPARE(item->toolTip(), offered ? item->text().remove(u'&') : why);
    menu->close();
}

QTEST_MAIN(TestForm1Pick)
#include "tst_form1_pick.moc"
