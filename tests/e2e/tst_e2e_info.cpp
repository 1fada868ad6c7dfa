// The Help and About windows of the real program, on the desktop PLIX_E2E_DESKTOP chooses: where
// they open and open again, one of each however often they are asked for, the keys that close
// them, the About logo's pixels, and windows destroyed from outside where the desktop can.
#include "desktopdriver.h"
#include "e2etools.h"
#include "layoutplaces.h"
#include "mainwindowsteps.h"
#include "programfacts.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

#include <signal.h>

using plix::e2e::DesktopDriver;
using plix::e2e::WaitUntil;

using plix::e2e::kAboutPlace;
using plix::e2e::kAboutTitle;
using plix::e2e::kHelpPlace;
using plix::e2e::kHelpTitle;
using plix::e2e::kMainPlace;
using plix::e2e::kMainTitle;

using Capability = DesktopDriver::Capability;

namespace {

using plix::e2e::LayoutWindow;
using plix::e2e::MiddleOf;
const QPoint kHelpButton = MiddleOf(LayoutWindow::Main, "Help");
const QPoint kAboutButton = MiddleOf(LayoutWindow::Main, "about");
const QPoint kHelpOk = MiddleOf(LayoutWindow::Help, "Command1");
const QPoint kAboutOk = MiddleOf(LayoutWindow::About, "OK");
const QRect kPicture = plix::e2e::PlaceOf(LayoutWindow::About, "Picture1");

} // namespace

class TestEndToEndInfo : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { desktop_.reset(); }

    void opensAtItsPlace_data();
    void opensAtItsPlace();
    void fitsTheScreen_data();
    void fitsTheScreen();
    void singleInstance_data();
    void singleInstance();
    void reopensAtStoredPlaceAfterMove_data();
    void reopensAtStoredPlaceAfterMove();
    void keys_data();
    void keys();
    void logo();
    void destroyedFromOutside_data();
    void destroyedFromOutside();
    void destroyedThenMainClosedInARow_data();
    void destroyedThenMainClosedInARow();
    void destroyedWhileBusy_data();
    void destroyedWhileBusy();
    void quickClosesBesideBusyCores_data();
    void quickClosesBesideBusyCores();

private:
    qint64 open(QPoint button, const QString& title, int slot = 0) {
        return plix::e2e::OpenFromMain(*desktop_, main_, button, title, slot);
    }
    bool isOpen(const QString& title) const { return !desktop_->windowsTitled(title).isEmpty(); }

    std::unique_ptr<DesktopDriver> desktop_;
    qint64 main_ = 0;
};

void TestEndToEndInfo::init() {
    desktop_ = DesktopDriver::FromEnvironment();
    QVERIFY2(desktop_->start(), "the desktop starts");
    main_ = desktop_->startProgram();
    QVERIFY2(main_, "the main window takes input");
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
    if (!desktop_->can(Capability::StoredPlaces))
        QSKIP("This desktop places new windows itself");
    QVERIFY(!isOpen(title)); // not there before it is asked for
    const qint64 window = open(button, title);
    QVERIFY(window);
    QCOMPARE(desktop_->placeOnScreen(window), place);
    QCOMPARE(desktop_->title(window), title); // exactly, as a window manager shows it
    QCOMPARE(desktop_->placeOnScreen(main_), kMainPlace);
}

// Drawn at a scale of its own on a screen too small for its stored places, each window opens
// where it fits the screen (1280x1024 here, with no window manager and so no frame): moved the
// least that makes it fit, and to the left edge where it is wider than the screen. (At 3x the
// buttons of the main window are off the screen, so Help and About are opened at 2x alone.)
void TestEndToEndInfo::fitsTheScreen_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QPoint>("button");
    QTest::addColumn<QPoint>("topLeft"); // of the client area, in device pixels
    QTest::newRow("main at 2x: moved left") << 2.0 << kMainTitle << QPoint() << QPoint(78, 310);
    QTest::newRow("Help at 2x: fits") << 2.0 << kHelpTitle << kHelpButton << QPoint(314, 232);
    QTest::newRow("About at 2x: fits") << 2.0 << kAboutTitle << kAboutButton << QPoint(304, 328);
    // At 3x the screen is 341 logical pixels high, which Qt places the window in: its bottom
    // edge at device pixel 1023.
    QTest::newRow("main at 3x: wider, and moved up")
        << 3.0 << kMainTitle << QPoint() << QPoint(0, 201);
}

void TestEndToEndInfo::fitsTheScreen() {
    QFETCH(double, scale);
    QFETCH(QString, title);
    QFETCH(QPoint, button);
    QFETCH(QPoint, topLeft);
    if (!desktop_->can(Capability::StoredPlaces))
        QSKIP("This desktop places new windows itself");
    if (desktop_->grabScreen().size() != QSize(1280, 1024))
        QSKIP("The screen is not 1280x1024");
    // The program again, at the scale of the row.
    desktop_ = DesktopDriver::FromEnvironment();
    QVERIFY2(desktop_->start(), "the desktop starts");
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    desktop_->startProgram(extra);
    main_ = desktop_->waitForWindow(kMainTitle);
    QVERIFY(main_);
    QVERIFY2(desktop_->waitForPainted(main_), "the main window is painted");
    qint64 window = main_;
    if (!button.isNull()) {
        desktop_->click(main_, button * scale);
        window = desktop_->waitForWindow(title);
        QVERIFY2(window, qPrintable(title));
        QVERIFY2(desktop_->waitForPainted(window), "painted");
    }
    const QRect place = desktop_->placeOnScreen(window);
    QCOMPARE(place.topLeft(), topLeft);
    QVERIFY(QRect(0, 0, 1280, 1024).contains(place) || place.width() > 1280);
}

void TestEndToEndInfo::singleInstance_data() {
    opensAtItsPlace_data();
}

// Two clicks in a row on the button: still one window, brought back in front of the main
// window. Where a click focuses the window it lands on, the second click's request to bring the
// window forward races the program's news that its main window has the focus again;
// tst_e2e_scenarios checks there that each click from the main window brings the one window
// back.
void TestEndToEndInfo::singleInstance() {
    QFETCH(QPoint, button);
    QFETCH(QString, title);
    if (!desktop_->can(Capability::StackingOrder))
        QSKIP("On this desktop a click raises and focuses the window it lands on");
    const qint64 first = open(button, title);
    QVERIFY(first);
    QVERIFY(WaitUntil([&] { return desktop_->isAbove(first, main_); }));
    desktop_->raise(main_); // the user goes back to the main window
    QVERIFY(WaitUntil([&] { return desktop_->isAbove(main_, first); }));
    desktop_->focus(main_);
    desktop_->click(main_, button);
    desktop_->click(main_, button);
    // Still one, and it is brought back in front of the main window.
    QVERIFY(WaitUntil([&] { return desktop_->isAbove(first, main_); }));
    QCOMPARE(desktop_->windowsTitled(title), QList<qint64>{first});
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
    if (!desktop_->can(Capability::StoredPlaces))
        QSKIP("This desktop places new windows itself");
    qint64 window = open(button, title);
    QVERIFY(window);
    desktop_->moveTo(window, QPoint(600, 500));
    QCOMPARE(desktop_->placeOnScreen(window).topLeft(), QPoint(600, 500));
    if (byFrame)
        desktop_->closeByFrame(window);
    else
        desktop_->click(window, ok);
    QVERIFY(WaitUntil([&] { return !isOpen(title); }));
    QVERIFY(desktop_->programRunning());
    window = open(button, title);
    QVERIFY(window);
    QCOMPARE(desktop_->placeOnScreen(window), place);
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
    const qint64 window = open(button, title);
    QVERIFY(window);
    desktop_->focus(window);
    // Escape arrives first and must leave the window open: had it closed it, the next key would
    // press the main window's focused button, which opens the window once more.
    desktop_->key(QStringLiteral("Escape ") + key);
    QVERIFY(WaitUntil([&] { return !isOpen(title); }));
    QVERIFY(isOpen(kMainTitle));
    desktop_->key(QStringLiteral("Escape")); // on the main window: nothing at all
    QVERIFY(isOpen(kMainTitle));
}

void TestEndToEndInfo::logo() {
    const qint64 about = open(kAboutButton, kAboutTitle);
    QVERIFY(about);
    QVERIFY(desktop_->waitForPainted(about));
    // Looked at in logical pixels, as a person sees it at any scale; at 1x that is the picture
    // itself, pixel for pixel.
    QImage shot = desktop_->grab(about);
    QCOMPARE(shot.size(), (QSizeF(kAboutPlace.size()) * desktop_->scale()).toSize());
    if (desktop_->scale() != 1)
        shot = shot.scaled(kAboutPlace.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
    if (!desktop_->can(Capability::DestroyWindows))
        QSKIP("This desktop destroys no window from outside");
    const qint64 window = open(button, title);
    QVERIFY(window);
    desktop_->destroyWindow(window);
    QVERIFY(WaitUntil([&] { return !isOpen(title); }));
    // Counted as closed: the button makes it anew, at its stored place.
    const qint64 again = open(button, title);
    QVERIFY2(again, "the window comes back");
    QCOMPARE(desktop_->placeOnScreen(again), place);
    // Destroyed once more, then the main window closed through its frame: nothing is left open,
    // so the program ends.
    desktop_->destroyWindow(again);
    QVERIFY(WaitUntil([&] { return !isOpen(title); }));
    desktop_->closeByFrame(main_);
    QVERIFY2(desktop_->waitForProgramExit(), "the program ends with its last window");
    QCOMPARE(desktop_->program().exitCode(), 0);
}

void TestEndToEndInfo::destroyedThenMainClosedInARow_data() {
    QTest::addColumn<int>("rounds");
    QTest::addColumn<bool>("busy");
    QTest::newRow("20 rounds") << 20 << false;
    // A machine with every core busy, where the window's destruction and the main window's
    // close reach the program in either order.
    QTest::newRow("20 rounds beside a busy loop per core") << 20 << true;
}

// Help opened, destroyed from outside, opened again and destroyed, then the main window closed
// through its frame: the program ends, every time.
void TestEndToEndInfo::destroyedThenMainClosedInARow() {
    QFETCH(int, rounds);
    QFETCH(bool, busy);
    if (!desktop_->can(Capability::DestroyWindows))
        QSKIP("This desktop destroys no window from outside");
    // Each loop ended by its PID, with the case.
    std::vector<std::unique_ptr<QProcess>> loops;
    const auto stopLoops = qScopeGuard([&] {
        for (auto& loop : loops) {
            loop->kill();
            loop->waitForFinished(2000);
        }
    });
    for (int i = 0; busy && i < QThread::idealThreadCount(); ++i) {
        loops.push_back(std::make_unique<QProcess>());
        loops.back()->start(QStringLiteral("sh"),
                            {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
        QVERIFY(loops.back()->waitForStarted(5000));
    }
    for (int round = 1; round <= rounds; ++round) {
        if (round > 1) {
            main_ = desktop_->startProgram();
            QVERIFY2(
                main_,
                qPrintable(QStringLiteral("the main window takes input in round %1").arg(round)));
        }
        for (int time = 0; time < 2; ++time) {
            const qint64 help = open(kHelpButton, kHelpTitle);
            QVERIFY2(help, qPrintable(QStringLiteral("Help opens in round %1").arg(round)));
            desktop_->destroyWindow(help);
            QVERIFY(WaitUntil([&] { return !isOpen(kHelpTitle); }));
        }
        desktop_->closeByFrame(main_);
        QVERIFY2(desktop_->waitForProgramExit(),
                 qPrintable(QStringLiteral("the program ends in round %1").arg(round)));
        QCOMPARE(desktop_->program().exitCode(), 0);
    }
}

// Help destroyed from outside while the program is busy, and what the person does next reaching
// the program before it has had a turn: a click on Help, or the main window's close. The program
// is held stopped meanwhile, so that both reach it at once, as on a machine with every core busy.
void TestEndToEndInfo::destroyedWhileBusy_data() {
    QTest::addColumn<bool>("closeMain"); // else Help clicked again
    QTest::newRow("then Help clicked again") << false;
    QTest::newRow("then the main window closed by its frame") << true;
}

void TestEndToEndInfo::destroyedWhileBusy() {
    QFETCH(bool, closeMain);
    if (!desktop_->can(Capability::DestroyWindows))
        QSKIP("This desktop destroys no window from outside");
    const qint64 help = open(kHelpButton, kHelpTitle);
    QVERIFY(help);
    const auto pid = static_cast<pid_t>(desktop_->program().processId());
    QCOMPARE(::kill(pid, SIGSTOP), 0);
    const auto resume = qScopeGuard([pid] { ::kill(pid, SIGCONT); });
    desktop_->destroyWindow(help);
    QVERIFY(WaitUntil([&] { return !isOpen(kHelpTitle); }));
    if (closeMain)
        desktop_->closeByFrame(main_);
    else
        desktop_->click(main_, kHelpButton);
    QCOMPARE(::kill(pid, SIGCONT), 0);
    if (closeMain) {
        QVERIFY2(desktop_->waitForProgramExit(), "the program ends with its last window");
        QCOMPARE(desktop_->program().exitCode(), 0);
    } else {
        QVERIFY2(desktop_->waitForWindow(kHelpTitle), "Help opens again");
    }
}

void TestEndToEndInfo::quickClosesBesideBusyCores_data() {
    QTest::addColumn<QPoint>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("byFrame"); // else Return on OK, which has the focus
    QTest::newRow("Help, by its frame") << kHelpButton << kHelpTitle << true;
    QTest::newRow("Help, Return") << kHelpButton << kHelpTitle << false;
    QTest::newRow("About, by its frame") << kAboutButton << kAboutTitle << true;
    QTest::newRow("About, Return") << kAboutButton << kAboutTitle << false;
}

// Opened and closed again as soon as it is there, many times, beside a busy loop per core, with
// Qt's warnings fatal: on Wayland a close that meets the window's frame callback half answered
// makes Qt warn of a locked mutex destroyed, then abort or freeze. The program runs on and its
// main window still takes the next click every time.
void TestEndToEndInfo::quickClosesBesideBusyCores() {
    QFETCH(QPoint, button);
    QFETCH(QString, title);
    QFETCH(bool, byFrame);
    constexpr int kCycles = 50;
    // The program init() started ends first: its warnings are not fatal.
    desktop_->closeByFrame(main_);
    QVERIFY(desktop_->waitForProgramExit());
    QProcessEnvironment fatal;
    fatal.insert(QStringLiteral("QT_FATAL_WARNINGS"), QStringLiteral("1"));
    // Qt 6.8 warns, in its Wayland plugin's category, of the keymap a headless compositor sends
    // for the test's seat while no keyboard of it has the focus ("unknown keymap format: 0"):
    // that is the test's desktop, not the program. The warnings this case is about are Qt's
    // own, outside that category ("QMutex: destroying locked mutex"), and stay fatal.
    fatal.insert(QStringLiteral("QT_LOGGING_RULES"),
                 QStringLiteral("qt.qpa.wayland.warning=false"));
    desktop_->startProgram(fatal);
    main_ = desktop_->waitForWindow(kMainTitle);
    QVERIFY(main_);
    QVERIFY2(desktop_->waitForPainted(main_), "the main window is painted");
    desktop_->focus(main_);
    std::vector<std::unique_ptr<QProcess>> busy;
    const auto stopBusy = qScopeGuard([&] {
        for (auto& loop : busy) {
            loop->kill();
            loop->waitForFinished(2000);
        }
    });
    for (int i = 0; i < QThread::idealThreadCount(); ++i) {
        busy.push_back(std::make_unique<QProcess>());
        busy.back()->start(QStringLiteral("sh"),
                           {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
        QVERIFY(busy.back()->waitForStarted(5000));
    }
    for (int cycle = 1; cycle <= kCycles; ++cycle) {
        desktop_->click(main_, button);
        const qint64 window = desktop_->waitForWindow(title);
        QVERIFY2(window, qPrintable(QStringLiteral("it opens in cycle %1 (%2)")
                                        .arg(cycle)
                                        .arg(desktop_->programRunning()
                                                 ? QStringLiteral("the program runs")
                                                 : QStringLiteral("the program has ended"))));
        if (byFrame) {
            desktop_->closeByFrame(window);
        } else {
            QVERIFY(desktop_->waitForFocus(window));
            desktop_->key(QStringLiteral("Return"));
        }
        QVERIFY2(WaitUntil([&] { return !isOpen(title) || !desktop_->programRunning(); }),
                 qPrintable(QStringLiteral("it closes in cycle %1").arg(cycle)));
        QVERIFY2(desktop_->programRunning(),
                 qPrintable(QStringLiteral("the program runs on after cycle %1: %2")
                                .arg(cycle)
                                .arg(QString::fromLocal8Bit(
                                    desktop_->program().readAllStandardError().right(300)))));
        desktop_->focus(main_);
    }
}

QTEST_GUILESS_MAIN(TestEndToEndInfo)
#include "tst_e2e_info.moc"
