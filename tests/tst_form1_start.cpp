// The main window's commands from its very start: every key pressed, and every context menu
// opened, before the window has drawn its first frame and the event loop has idled acts and
// shows as it does later, though the window makes its commands only then or at their first use.
#include "main_window/form1.h"
#include "main_window/groupcontrols.h"
#include "model/bodycss.h"
#include "model/bodytag.h"
#include "platform/screencolorpicker.h"
#include "tests/support/contextmenu.h"
#include "toolkit/controls/colorlabel.h"
#include "toolkit/controls/modeltext.h"
#include "toolkit/controls/numberfield.h"
#include "toolkit/controls/pushbutton.h"
#include "toolkit/controls/vslider.h"
#include "toolkit/program.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <functional>
#include <memory>

using namespace plix;

namespace {

const QString kDefaultTag = QString::fromStdString(BuildBodyTag(DefaultBodyColors()));

QString WithText(const char* hex) {
    return QString(kDefaultTag)
        .replace(QStringLiteral("text=#000000"), QStringLiteral("text=#") + QLatin1String(hex));
}

// Picks at once, the color the test gives.
class AnsweringPicker : public ScreenColorPicker {
public:
    AnsweringPicker() { setOffered(true); }

protected:
    void start() override { finish(QColor(0x1a, 0x2b, 0x3c)); }
};

// Runs the test's keys as the window becomes active: before its first frame, whose expose comes
// after the activation, and so before anything the window leaves for its first idle moment.
class AtActivation : public QObject {
public:
    explicit AtActivation(std::function<void()> run)
        : run_(std::move(run)) {}
    bool ran = false;
    bool paintedBefore = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            paintedBefore = paintedBefore || !ran;
        if (event->type() == QEvent::WindowActivate && !ran) {
            ran = true;
            run_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> run_;
};

// A menu's entries as a person reads them.
QStringList Described(const QList<QAction*>& actions) {
    QStringList entries;
    for (const QAction* action : actions) {
        if (!action->isVisible())
            continue;
        entries << (action->isSeparator()
                        ? QStringLiteral("-")
                        : QStringLiteral("%1 [%2]%3 %4")
                              .arg(action->text(), action->shortcut().toString(),
                                   action->isEnabled() ? QString() : QStringLiteral(" disabled"),
                                   action->toolTip()));
    }
    return entries;
}

enum class Place { Slider, Field, Label, CopyButton, AboutButton };

// The control of the group at that place; a slider or field of the group's COMPONENT.
QWidget* Control(Form1& form, Place place, int group, int component) {
    const GroupControls& g = kGroupControls[group];
    switch (place) {
    case Place::Slider:
        return form.findChild<VSlider*>(ModelText(g.sliderNames[component]));
    case Place::Field:
        return form.findChild<NumberField*>(ModelText(g.fieldNames[component]));
    case Place::Label:
        return form.findChild<ColorLabel*>(ModelText(g.previewLabel));
    case Place::CopyButton:
        return form.findChild<PushButton*>(QStringLiteral("copy"));
    case Place::AboutButton:
        return form.findChild<PushButton*>(QStringLiteral("about"));
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Place)

class TestForm1Start : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyProgramAppearance(); }

    void keysBeforeTheFirstFrame_data();
    void keysBeforeTheFirstFrame();
    void menusBeforeTheFirstFrame_data();
    void menusBeforeTheFirstFrame();
};

void TestForm1Start::keysBeforeTheFirstFrame_data() {
    QTest::addColumn<Place>("focus"); // on the group's red control
    QTest::addColumn<int>("group");
    QTest::addColumn<QList<QKeySequence>>("keys");
    QTest::addColumn<QString>("clipboard"); // what it holds before the keys
    QTest::addColumn<bool>("keysCopy");     // else the window's Copy is clicked after them
    QTest::addColumn<QString>("expected");  // the clipboard then

    const QKeySequence down(Qt::Key_Down);
    const QKeySequence undo(Qt::CTRL | Qt::Key_Z);
    const QString other = QStringLiteral("other");
    QTest::newRow("undo") << Place::Slider << 1 << QList<QKeySequence>{down, down, undo} << other
                          << false << kDefaultTag;
    QTest::newRow("redo, Ctrl+Shift+Z")
        << Place::Slider << 1
        << QList<QKeySequence>{down, down, undo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}
        << other << false << WithText("020000");
    QTest::newRow("redo, Ctrl+Y") << Place::Slider << 1
                                  << QList<QKeySequence>{down, undo,
                                                         QKeySequence(Qt::CTRL | Qt::Key_Y)}
                                  << other << false << WithText("010000");
    // The window's undo, not the field's own, which has no step for a paste it did not insert.
    QTest::newRow("undo in a field")
        << Place::Field << 3 << QList<QKeySequence>{QKeySequence::Paste, undo}
        << QStringLiteral("<body bgcolor=#102030 text=#405060 link=#708090 vlink=#A0B0C0 "
                          "alink=#D0E0F0>")
        << false << kDefaultTag;
    QTest::newRow("copy") << Place::Slider << 0 << QList<QKeySequence>{QKeySequence::Copy} << other
                          << true << kDefaultTag;
    QTest::newRow("copy in a field with nothing selected")
        << Place::Field << 3 << QList<QKeySequence>{QKeySequence(Qt::Key_End), QKeySequence::Copy}
        << other << true << kDefaultTag;
    // A button has no keys of its own that the window would learn of the first key from.
    QTest::newRow("copy, the focus on a button")
        << Place::AboutButton << 0 << QList<QKeySequence>{QKeySequence::Copy} << other << true
        << kDefaultTag;
    QTest::newRow("copy as CSS, the focus on a button")
        << Place::AboutButton << 0
        << QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)} << other << true
        << QString::fromStdString(BuildBodyCss(DefaultBodyColors()));
    QTest::newRow("copy as CSS") << Place::Slider << 2
                                 << QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT |
                                                                     Qt::Key_C)}
                                 << other << true
                                 << QString::fromStdString(BuildBodyCss(DefaultBodyColors()));
    QTest::newRow("nearest color meeting AA")
        << Place::Field << 1
        << QList<QKeySequence>{QKeySequence::SelectAll, QKeySequence::Paste,
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)}
        << QStringLiteral("#777777") << false << WithText("767676");
    QTest::newRow("pick from screen")
        << Place::Slider << 1 << QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)}
        << other << false << WithText("1A2B3C");
}

void TestForm1Start::keysBeforeTheFirstFrame() {
    QFETCH(Place, focus);
    QFETCH(int, group);
    QFETCH(QList<QKeySequence>, keys);
    QFETCH(QString, clipboard);
    QFETCH(bool, keysCopy);
    QFETCH(QString, expected);
    QGuiApplication::clipboard()->setText(clipboard);
    Form1 form(std::make_unique<AnsweringPicker>());
    QWidget* control = Control(form, focus, group, 0);
    QVERIFY(control);
    AtActivation press([&] {
        control->setFocus();
        for (const QKeySequence& key : keys)
            QTest::keySequence(control, key);
    });
    form.installEventFilter(&press);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitFor([&] { return press.ran; }));
    QVERIFY2(!press.paintedBefore, "the keys came after the first frame");
    if (!keysCopy)
        form.findChild<PushButton*>(QStringLiteral("copy"))->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
}

void TestForm1Start::menusBeforeTheFirstFrame_data() {
    QTest::addColumn<Place>("place");
    QTest::addColumn<int>("group");
    QTest::newRow("a background slider") << Place::Slider << 0;
    QTest::newRow("a link slider") << Place::Slider << 2;
    QTest::newRow("a text field") << Place::Field << 1;
    QTest::newRow("the text label") << Place::Label << 1;
    QTest::newRow("the alink label") << Place::Label << 4;
    QTest::newRow("the Copy to Clipboard button") << Place::CopyButton << 0;
}

// The menu opened first thing, before the window has been drawn, against the same menu once the
// window has been drawn and has idled.
void TestForm1Start::menusBeforeTheFirstFrame() {
    QFETCH(Place, place);
    QFETCH(int, group);
    QStringList settled;
    {
        Form1 form(std::make_unique<AnsweringPicker>());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // What the first frame left for later.
        QCoreApplication::sendPostedEvents();
        settled = Described(test::ContextMenuActions(Control(form, place, group, 1)));
    }
    QVERIFY(!settled.isEmpty());
    Form1 form(std::make_unique<AnsweringPicker>());
    form.show();
    QCOMPARE(Described(test::ContextMenuActions(Control(form, place, group, 1))), settled);
}

QTEST_MAIN(TestForm1Start)
#include "tst_form1_start.moc"
