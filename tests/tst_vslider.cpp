#include "tests/support/sliderdriver.h"
#include "toolkit/controls/vslider.h"
#include "toolkit/program.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

using plix::VSlider;
using plix::test::SliderDriver;

// Records each event the slider raises together with the value it could read at that moment.
struct EventLog {
    explicit EventLog(VSlider& slider) {
        QObject::connect(&slider, &VSlider::changed,
                         [&] { events << qMakePair('C', slider.value()); });
        QObject::connect(&slider, &VSlider::scrolled,
                         [&] { events << qMakePair('S', slider.value()); });
    }
    QList<QPair<char, int>> events;
    int count(char kind) const {
        return int(std::count_if(events.begin(), events.end(),
                                 [&](const auto& e) { return e.first == kind; }));
    }
};

class TestVSlider : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { plix::ApplyProgramAppearance(); }
    void init();
    void cleanup();

    void standardValues();
    void assignment_data();
    void assignment();
    void mouse_data();
    void mouse();
    void keys_data();
    void keys();
    void takesFocusByClickAndTab();
    void dragScrollsThenChangesOnce();
    void dragBackToStartRaisesNoChange();
    void focusMark_data();
    void focusMark();
    void pasteIsReadOnce();

private:
    VSlider* slider_ = nullptr;
    QWidget* window_ = nullptr;
};

void TestVSlider::init() {
    window_ = new QWidget;
    window_->resize(100, 260);
    slider_ = new VSlider(window_);
    slider_->setGeometry(10, 10, 17, 209);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void TestVSlider::cleanup() {
    delete window_;
    window_ = nullptr;
}

void TestVSlider::standardValues() {
    QCOMPARE(slider_->minimum(), 0);
    QCOMPARE(slider_->maximum(), 255);
    QCOMPARE(slider_->singleStep(), 1);
    QCOMPARE(slider_->pageStep(), 20);
    QCOMPARE(slider_->orientation(), Qt::Vertical);
}

void TestVSlider::assignment_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("assigned");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("expected");
    QTest::newRow("new value") << 0 << 7 << 1 << 7;
    QTest::newRow("same value raises nothing") << 7 << 7 << 0 << 7;
    QTest::newRow("maximum") << 0 << 255 << 1 << 255;
    QTest::newRow("above maximum is held at it") << 0 << 300 << 1 << 255;
    QTest::newRow("above maximum when already there") << 255 << 300 << 0 << 255;
    QTest::newRow("below minimum is held at it") << 5 << -1 << 1 << 0;
}

void TestVSlider::assignment() {
    QFETCH(int, from);
    QFETCH(int, assigned);
    QFETCH(int, changes);
    QFETCH(int, expected);
    slider_->setValue(from);
    EventLog log(*slider_);
    slider_->setValue(assigned);
    QCOMPARE(slider_->value(), expected);
    QCOMPARE(log.count('C'), changes);
    QCOMPARE(log.count('S'), 0);
    for (const auto& event : log.events)
        QCOMPARE(event.second, expected); // the value is already there when the event arrives
}

void TestVSlider::mouse_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("part"); // 0 lower arrow, 1 upper arrow, 2 track below, 3 track above
    QTest::addColumn<int>("expected");
    QTest::newRow("lower arrow adds 1") << 0 << 0 << 1;
    QTest::newRow("lower arrow stops at 255") << 255 << 0 << 255;
    QTest::newRow("upper arrow takes 1") << 100 << 1 << 99;
    QTest::newRow("upper arrow stops at 0") << 0 << 1 << 0;
    QTest::newRow("track below adds 20") << 0 << 2 << 20;
    QTest::newRow("track below near the end stops at 255") << 240 << 2 << 255;
    QTest::newRow("track above takes 20") << 100 << 3 << 80;
    QTest::newRow("track above near the top stops at 0") << 15 << 3 << 0;
}

void TestVSlider::mouse() {
    QFETCH(int, from);
    QFETCH(int, part);
    QFETCH(int, expected);
    slider_->setValue(from);
    EventLog log(*slider_);
    SliderDriver driver(slider_);
    switch (part) {
    case 0:
        driver.clickLowerArrow();
        break;
    case 1:
        driver.clickUpperArrow();
        break;
    case 2:
        driver.clickTrackBelowThumb();
        break;
    case 3:
        driver.clickTrackAboveThumb();
        break;
    }
    QCOMPARE(slider_->value(), expected);
    QCOMPARE(log.count('C'), from == expected ? 0 : 1);
    QCOMPARE(log.count('S'), 0);
}

void TestVSlider::keys_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("down adds 1") << 10 << int(Qt::Key_Down) << 11;
    QTest::newRow("up takes 1") << 10 << int(Qt::Key_Up) << 9;
    QTest::newRow("up at 0 stays") << 0 << int(Qt::Key_Up) << 0;
    QTest::newRow("page down adds 20") << 10 << int(Qt::Key_PageDown) << 30;
    QTest::newRow("page up takes 20") << 30 << int(Qt::Key_PageUp) << 10;
    QTest::newRow("page down at the end stays") << 255 << int(Qt::Key_PageDown) << 255;
    QTest::newRow("home goes to 0") << 128 << int(Qt::Key_Home) << 0;
    QTest::newRow("end goes to 255") << 128 << int(Qt::Key_End) << 255;
}

void TestVSlider::keys() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, expected);
    slider_->setValue(from);
    slider_->setFocus();
    EventLog log(*slider_);
    QTest::keyClick(slider_, Qt::Key(key));
    QCOMPARE(slider_->value(), expected);
    QCOMPARE(log.count('C'), from == expected ? 0 : 1);
}

void TestVSlider::takesFocusByClickAndTab() {
    QCOMPARE(slider_->focusPolicy(), Qt::StrongFocus);
    auto* other = new VSlider(window_);
    other->setGeometry(40, 10, 17, 209);
    other->show();
    other->setFocus();
    SliderDriver(slider_).clickLowerArrow();
    QVERIFY(slider_->hasFocus());
}

void TestVSlider::dragScrollsThenChangesOnce() {
    EventLog log(*slider_);
    SliderDriver driver(slider_);
    QList<int> seen;
    driver.dragThumb({10, 40, 80}, [&] { seen << slider_->value(); });
    QVERIFY2(seen.first() > 0 && seen.first() < seen.last(), "the thumb moves the value down");
    // One scroll per step with the value already at the thumb, then one change at release.
    QCOMPARE(log.count('S'), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(log.events[i], qMakePair('S', seen[i]));
    QCOMPARE(log.events.last(), qMakePair('C', seen.last()));
    QCOMPARE(log.count('C'), 1);
}

void TestVSlider::dragBackToStartRaisesNoChange() {
    slider_->setValue(100);
    EventLog log(*slider_);
    SliderDriver(slider_).dragThumb({30, 0}, [] {});
    QCOMPARE(slider_->value(), 100);
    QCOMPARE(log.count('S'), 2);
    QCOMPARE(log.count('C'), 0);
}

void TestVSlider::focusMark_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light scheme") << false;
    QTest::newRow("dark scheme") << true;
}

// Focused or not, the bar keeps its place and size; focused, it looks different, also when
// the focus was given by the program rather than by the keyboard.
void TestVSlider::focusMark() {
    QFETCH(bool, dark);
    if (dark) {
        QPalette palette(QColor(0x30, 0x30, 0x30), QColor(0x24, 0x24, 0x24));
        palette.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
        window_->setPalette(palette);
    }
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    const QRect place = slider_->geometry();
    slider_->clearFocus();
    const QImage unfocused = slider_->grab().toImage();
    slider_->setFocus(Qt::OtherFocusReason);
    QVERIFY(slider_->hasFocus());
    const QImage focused = slider_->grab().toImage();
    QCOMPARE(slider_->geometry(), place);
    QCOMPARE(focused.size(), unfocused.size());
    QVERIFY2(focused != unfocused, "a focused slider is marked");
}

namespace {

int readings = 0;

QVariant ReadAll(const QString& text) {
    ++readings;
    return text;
}

} // namespace

void TestVSlider::pasteIsReadOnce() {
    slider_->setPasteReader(&ReadAll);
    slider_->setFocus();
    QSignalSpy takes(slider_, &VSlider::pasteTaken);
    readings = 0;
    QApplication::clipboard()->setText(QStringLiteral("<body bgcolor=#123456>"));
    QTest::keySequence(slider_, QKeySequence::Paste);
    QCOMPARE(readings, 1);
    QCOMPARE(takes.count(), 1);
    QCOMPARE(takes.first().first().toString(), QStringLiteral("<body bgcolor=#123456>"));
}

QTEST_MAIN(TestVSlider)
#include "tst_vslider.moc"
