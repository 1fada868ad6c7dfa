// The Help and About windows of the real program in a real X server.
#include "desktop.h"
#include "layoutplaces.h"
#include "programtexts.h"

#include <QTest>

using plix::e2e::Desktop;
using plix::e2e::WaitUntil;

using plix::e2e::kAboutTitle;
using plix::e2e::kHelpTitle;
using plix::e2e::kMainTitle;

namespace {

using plix::e2e::LayoutWindow;
using plix::e2e::MiddleOf;
const QPoint kHelpButton = MiddleOf(LayoutWindow::Main, "Help");
const QPoint kAboutButton = MiddleOf(LayoutWindow::Main, "about");
const QPoint kHelpOk = MiddleOf(LayoutWindow::Help, "Command1");
const QPoint kAboutOk = MiddleOf(LayoutWindow::About, "OK");
// Where the windows' client areas must open: their stored places, at 96 dpi.
const QRect kHelpPlace(157, 116, 289, 285);
const QRect kAboutPlace(152, 164, 461, 250);
const QRect kPicture = plix::e2e::PlaceOf(LayoutWindow::About, "Picture1");

} // namespace

class TestEndToEndInfo : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { desktop_.reset(); }

    void opensAtItsPlace_data();
    void opensAtItsPlace();
    void singleInstance_data();
    void singleInstance();
    void reopensAtStoredPlaceAfterMove_data();
    void reopensAtStoredPlaceAfterMove();
    void keys_data();
    void keys();
    void logo();
    void destroyedFromOutside_data();
    void destroyedFromOutside();

private:
    quint64 open(QPoint button, const QString& title);

    std::unique_ptr<Desktop> desktop_;
    quint64 main_ = 0;
};

void TestEndToEndInfo::init() {
    desktop_ = std::make_unique<Desktop>();
    desktop_->startProgram();
    main_ = desktop_->waitForWindow(kMainTitle);
    QVERIFY(main_);
    desktop_->focus(main_);
}

quint64 TestEndToEndInfo::open(QPoint button, const QString& title) {
    desktop_->click(main_, button);
    return desktop_->waitForWindow(title);
}

void TestEndToEndInfo::opensAtItsPlace_data() {
    QTest::addColumn<QPoint>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QRect>("place");
    QTest::newRow("Help") << kHelpButton << kHelpTitle << kHelpPlace;
    QTest::newRow("About") << kAboutButton << kAboutTitle << kAboutPlace;
}

void TestEndToEndInfo::opensAtItsPlace() {
    QFETCH(QPoint, button);
    QFETCH(QString, title);
    QFETCH(QRect, place);
    QVERIFY(!desktop_->findWindow(title)); // not there before it is asked for
    const quint64 window = open(button, title);
    QVERIFY(window);
    QCOMPARE(desktop_->geometry(window), place);
    QCOMPARE(desktop_->title(window), title); // exactly, as a window manager shows it
    QCOMPARE(desktop_->geometry(main_), QRect(111, 155, 601, 274));
}

void TestEndToEndInfo::singleInstance_data() {
    opensAtItsPlace_data();
}

void TestEndToEndInfo::singleInstance() {
    QFETCH(QPoint, button);
    QFETCH(QString, title);
    const quint64 first = open(button, title);
    QVERIFY(first);
    QVERIFY(WaitUntil([&] { return desktop_->isAbove(first, main_); }));
    desktop_->raise(main_); // the user goes back to the main window
    QVERIFY(WaitUntil([&] { return desktop_->isAbove(main_, first); }));
    desktop_->focus(main_);
    desktop_->click(main_, button);
    desktop_->click(main_, button);
    // Still one, and it is brought back in front of the main window.
    QVERIFY(WaitUntil([&] { return desktop_->isAbove(first, main_); }));
    QCOMPARE(desktop_->findWindows(title), QList<quint64>{first});
}

void TestEndToEndInfo::reopensAtStoredPlaceAfterMove_data() {
    QTest::addColumn<QPoint>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QPoint>("ok");
    QTest::addColumn<bool>("byFrame");
    QTest::newRow("Help, OK") << kHelpButton << kHelpTitle << kHelpPlace << kHelpOk << false;
    QTest::newRow("Help, close box") << kHelpButton << kHelpTitle << kHelpPlace << kHelpOk << true;
    QTest::newRow("About, OK") << kAboutButton << kAboutTitle << kAboutPlace << kAboutOk << false;
    QTest::newRow("About, close box")
        << kAboutButton << kAboutTitle << kAboutPlace << kAboutOk << true;
}

void TestEndToEndInfo::reopensAtStoredPlaceAfterMove() {
    QFETCH(QPoint, button);
    QFETCH(QString, title);
    QFETCH(QRect, place);
    QFETCH(QPoint, ok);
    QFETCH(bool, byFrame);
    quint64 window = open(button, title);
    QVERIFY(window);
    plix::e2e::Run(QStringLiteral("xdotool"),
                   {QStringLiteral("windowmove"), QString::number(window), QStringLiteral("600"),
                    QStringLiteral("500")});
    QVERIFY(WaitUntil([&] { return desktop_->geometry(window).topLeft() == QPoint(600, 500); }));
    if (byFrame)
        desktop_->closeByFrame(window);
    else
        desktop_->click(window, ok);
    QVERIFY(WaitUntil([&] { return !desktop_->findWindow(title); }));
    QVERIFY(desktop_->programRunning());
    window = open(button, title);
    QVERIFY(window);
    QCOMPARE(desktop_->geometry(window), place);
}

void TestEndToEndInfo::keys_data() {
    QTest::addColumn<QPoint>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("key"); // presses OK, which has the focus
    for (const char* key : {"Return", "KP_Enter", "space"}) {
        QTest::addRow("Help, %s", key) << kHelpButton << kHelpTitle << QString::fromLatin1(key);
        QTest::addRow("About, %s", key) << kAboutButton << kAboutTitle << QString::fromLatin1(key);
    }
}

void TestEndToEndInfo::keys() {
    QFETCH(QPoint, button);
    QFETCH(QString, title);
    QFETCH(QString, key);
    const quint64 window = open(button, title);
    QVERIFY(window);
    desktop_->focus(window);
    // Escape arrives first and must leave the window open: had it closed it, the next key would
    // press the main window's focused button, which opens the window once more.
    desktop_->key(QStringLiteral("Escape ") + key);
    QVERIFY(WaitUntil([&] { return !desktop_->findWindow(title); }));
    QVERIFY(desktop_->findWindow(kMainTitle));
    desktop_->key(QStringLiteral("Escape")); // on the main window: nothing at all
    QVERIFY(desktop_->findWindow(kMainTitle));
}

void TestEndToEndInfo::logo() {
    const quint64 about = open(kAboutButton, kAboutTitle);
    QVERIFY(about);
    QVERIFY(desktop_->waitForPainted(about));
    const QImage shot = desktop_->grab(about);
    QCOMPARE(shot.size(), kAboutPlace.size());
    // White along the box's right and bottom edges, beyond the 222 x 176 logo.
    for (int y = kPicture.top(); y <= kPicture.bottom(); ++y)
        QCOMPARE(shot.pixelColor(kPicture.right() - 2, y), QColor(Qt::white));
    for (int x = kPicture.left(); x <= kPicture.right(); ++x)
        QCOMPARE(shot.pixelColor(x, kPicture.bottom() - 2), QColor(Qt::white));
    // Red letters across the top, a blue sphere in the middle, green letters below.
    auto count = [&](QRect area, auto isColor) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += isColor(shot.pixelColor(x, y)) ? 1 : 0;
        return n;
    };
    const QPoint o = kPicture.topLeft();
    const int red = count(QRect(o + QPoint(10, 2), QSize(200, 60)), [](QColor c) {
        return c.red() > 150 && c.green() < 80 && c.blue() < 80;
    });
    const int blue = count(QRect(o + QPoint(70, 66), QSize(80, 40)), [](QColor c) {
        return c.blue() > 120 && c.red() < 90 && c.green() < 140;
    });
    const int green = count(QRect(o + QPoint(10, 112), QSize(200, 50)), [](QColor c) {
        return c.green() > 120 && c.red() < 100 && c.blue() < 100;
    });
    QVERIFY2(red > 1500 && blue > 1000 && green > 1500,
             qPrintable(QStringLiteral("red %1, blue %2, green %3").arg(red).arg(blue).arg(green)));
}

void TestEndToEndInfo::destroyedFromOutside_data() {
    opensAtItsPlace_data();
}

void TestEndToEndInfo::destroyedFromOutside() {
    QFETCH(QPoint, button);
    QFETCH(QString, title);
    QFETCH(QRect, place);
    const quint64 window = open(button, title);
    QVERIFY(window);
    desktop_->destroyWindow(window);
    QVERIFY(WaitUntil([&] { return !desktop_->findWindow(title); }));
    // Counted as closed: the button makes it anew, at its stored place.
    const quint64 again = open(button, title);
    QVERIFY2(again, "the window comes back");
    QCOMPARE(desktop_->geometry(again), place);
    // Destroyed once more, then the main window closed through its frame: nothing is left open,
    // so the program ends.
    desktop_->destroyWindow(again);
    QVERIFY(WaitUntil([&] { return !desktop_->findWindow(title); }));
    desktop_->closeByFrame(main_);
    QVERIFY2(desktop_->waitForProgramExit(), "the program ends with its last window");
    QCOMPARE(desktop_->program().exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestEndToEndInfo)
#include "tst_e2e_info.moc"
