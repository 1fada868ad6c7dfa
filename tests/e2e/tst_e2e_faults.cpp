// The real program where its surroundings fail it, on the desktop PLIX_E2E_DESKTOP names (x11:
// an Xvfb of the test's own; sway: a headless sway): a session bus that never answers, an
// address space too small for the threads Qt paints with, and drops from another program's
// text field that the fields refuse or take. Each time the program either works, as a person
// checks it (the window, a slider moved, Copy, the clipboard read by another program), or ends
// soon with one line saying why and status 1; it never freezes, and never costs the drag's
// source its text.
#include "desktopdriver.h"
#include "e2etools.h"
#include "layoutplaces.h"
#include "mainwindowsteps.h"
#include "programfacts.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <memory>

using plix::e2e::CopyButton;
using plix::e2e::DefaultTagWith;
using plix::e2e::DesktopDriver;
using plix::e2e::LayoutWindow;
using plix::e2e::PlaceOf;
using plix::e2e::ProgramStart;
using plix::e2e::WaitUntil;

using plix::e2e::kDefaultTag;
using plix::e2e::kMainTitle;

namespace {

const QString kSourceTitle = QStringLiteral("drag source");
// Within this a working program's window is on the screen, and a failing one has ended.
constexpr int kPromptMs = 3000;

// What another program prints, line by line, read as it comes.
class Output {
public:
    explicit Output(QProcess& process)
        : process_(process) {}
    // Waits for a line that starts so, past those already read, and gives it.
    QString waitFor(const QString& start, int milliseconds = 5000) {
        QString found;
        WaitUntil(
            [&] {
                text_ += QString::fromUtf8(process_.readAllStandardOutput());
                for (qsizetype end; (end = text_.indexOf(u'\n')) >= 0;) {
                    const QString line = text_.left(end);
                    text_.remove(0, end + 1);
                    seen_ << line;
                    if (found.isNull() && line.startsWith(start))
                        found = line;
                }
                return !found.isNull();
            },
            milliseconds);
        return found;
    }
    // Every line read so far.
    QStringList seen() {
        waitFor(QStringLiteral("\n"), 0);
        return seen_;
    }

private:
    QProcess& process_;
    QString text_;
    QStringList seen_;
};

// A session bus that takes connections and never says a word, as a hung dbus-daemon does: the
// kernel queues the connections, and nobody reads them.
class SilentBus {
public:
    SilentBus() {
        path_ = dir_.filePath(QStringLiteral("bus")).toStdString();
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (fd_ < 0 || path_.size() >= sizeof(address.sun_path))
            return;
        std::memcpy(address.sun_path, path_.c_str(), path_.size());
        listening_ =
            ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(fd_, 16) == 0;
    }
    ~SilentBus() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool listening() const { return listening_; }
    QString address() const { return QStringLiteral("unix:path=") + QString::fromStdString(path_); }

private:
    QTemporaryDir dir_;
    std::string path_;
    int fd_ = -1;
    bool listening_ = false;
};

QString LineOf(QProcess& program) {
    return QString::fromLocal8Bit(program.readAllStandardError()).trimmed();
}

} // namespace

class TestEndToEndFaults : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void silentSessionBus();
    void copyBesideAClipboardManager_data();
    void copyBesideAClipboardManager();
    void qtOptionNamesTheFirstWindow();
    void addressSpaceLimit_data();
    void addressSpaceLimit();
    void dropFromAnotherProgram_data();
    void dropFromAnotherProgram();
    void stalledClipboardOwner_data();
    void stalledClipboardOwner();

private:
    // The main window within the prompt time, or the program's end with one line and status 1.
    // Gives whether the window came; fails the test for neither, or a bad end.
    bool windowOrPromptEnd(const QString& endSays);
    bool ended();
    void checkEnd(const QString& endSays);
    // The main path: a slider's track clicked, then Copy; or the program's end with its line.
    void mainPathWorksOrEnds(const QString& endSays);

    // Whether the main window is on the screen, noting it.
    bool findMain();
    // Another program, beside the one under test, ended with the test.
    QProcess* startOther(const QString& program, const QStringList& arguments);
    // The client area on the screen of the other program's window, once it is painted where
    // it does not cover the main window; empty when it never appears.
    QRect otherWindow(const QString& title);

    std::unique_ptr<DesktopDriver> desktop_;
    std::unique_ptr<QProcess> other_;
    qint64 main_ = 0;
};

void TestEndToEndFaults::init() {
    desktop_ = DesktopDriver::FromEnvironment();
    main_ = 0;
    QVERIFY2(desktop_->start(), "the desktop starts");
}

void TestEndToEndFaults::cleanup() {
    if (other_) {
        other_->kill();
        other_->waitForFinished(3000);
        other_.reset();
    }
    desktop_.reset();
}

bool TestEndToEndFaults::findMain() {
    const QList<qint64> windows = desktop_->windowsTitled(kMainTitle);
    // Sway lists a window before it has its size and place; a click sent then lands where the
    // window is not yet, and is lost.
    main_ =
        windows.isEmpty() || desktop_->clientSize(windows.first()).isEmpty() ? 0 : windows.first();
    return main_ != 0;
}

QProcess* TestEndToEndFaults::startOther(const QString& program, const QStringList& arguments) {
    other_ = std::make_unique<QProcess>();
    other_->setProcessEnvironment(desktop_->clientEnvironment());
    other_->start(program, arguments);
    return other_.get();
}

QRect TestEndToEndFaults::otherWindow(const QString& title) {
    const qint64 other = desktop_->waitForWindow(title);
    if (!other)
        return {};
    desktop_->setAside(other, 2);
    return desktop_->waitForPainted(other) ? desktop_->placeOnScreen(other) : QRect();
}

bool TestEndToEndFaults::windowOrPromptEnd(const QString& endSays) {
    QElapsedTimer clock;
    clock.start();
    QProcess& program = desktop_->program();
    bool shown = false;
    WaitUntil([&] { return ended() || (shown = findMain()); }, kPromptMs);
    // As a person's first click waits for the window to be up; a program that cannot go on may
    // end meanwhile. The window's showing is timed above, not this.
    if (shown) {
        if (!WaitUntil([&] { return ended() || desktop_->waitForInput(main_, 1000); }, 10000)) {
            QTest::qFail("the window never takes input", __FILE__, __LINE__);
            return false;
        }
        if (!ended())
            return true;
        checkEnd(endSays);
        return false;
    }
    if (!ended()) {
        QTest::qFail(qPrintable(QStringLiteral("after %1 ms the program neither shows a window "
                                               "nor has ended: %2")
                                    .arg(clock.elapsed())
                                    .arg(LineOf(program))),
                     __FILE__, __LINE__);
        return false;
    }
    checkEnd(endSays);
    return false;
}

bool TestEndToEndFaults::ended() {
    return desktop_->program().state() == QProcess::NotRunning;
}

void TestEndToEndFaults::checkEnd(const QString& endSays) {
    QProcess& program = desktop_->program();
    const QString said = LineOf(program);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QVERIFY2(!said.contains(u'\n') && said.startsWith(u"plix-body: ") && said.contains(endSays),
             qPrintable(said));
}

// As a person checks it, with no picture taken: a picture of a window whose program is failing
// can hang the X server's reader. A window left blank, or frozen, answers no click; a program
// that cannot go on may still end once its window is up, and must then say why.
void TestEndToEndFaults::mainPathWorksOrEnds(const QString& endSays) {
    // The text group's red: a click in the track below its thumb takes it from 0 to 20, a
    // repaint of the slider and of the preview.
    desktop_->click(main_, plix::e2e::TrackNearBottom(1, 0));
    desktop_->setClipboardText(QStringLiteral("stale"));
    desktop_->click(main_, CopyButton());
    QString copied;
    const bool answered = WaitUntil([&] {
        return ended() || (!(copied = desktop_->clipboardText()).isEmpty() && copied != u"stale");
    });
    if (ended() && (copied.isEmpty() || copied == u"stale")) {
        checkEnd(endSays);
        return;
    }
    QVERIFY2(answered, "Copy answers");
    QCOMPARE(copied, DefaultTagWith("text=#000000", "text=#140000"));
}

void TestEndToEndFaults::silentSessionBus() {
    SilentBus bus;
    QVERIFY(bus.listening());
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    desktop_->launchProgram(extra, {.keepErrors = true});
    QVERIFY2(windowOrPromptEnd(QString()), "the main window is on the screen within 3 s");
    QVERIFY(!QTest::currentTestFailed());
    // A program that ends here fails the row: the bus is no reason to end.
    mainPathWorksOrEnds(QStringLiteral("the program must not end"));
    QVERIFY(!ended());
    // One line says what is given up; nothing else is said. The line came before the window,
    // but the test reads the program's stderr only while it waits for events, and every step
    // since may have waited on another program alone; it is read until it is whole.
    QString said;
    WaitUntil([&] {
        said += QString::fromLocal8Bit(desktop_->program().readAllStandardError());
        return said.endsWith(u'\n');
    });
    said = said.trimmed();
    QVERIFY2(!said.contains(u'\n') && said.contains(u"does not answer") &&
                 said.contains(u"screen readers"),
             qPrintable(said));
}

void TestEndToEndFaults::copyBesideAClipboardManager_data() {
    QTest::addColumn<int>("round");
    // Each a fresh session: the manager lost the race in most of them when Copy emptied the
    // clipboard first.
    for (int round = 1; round <= 6; ++round)
        QTest::addRow("session %d", round) << round;
}

void TestEndToEndFaults::copyBesideAClipboardManager() {
    if (!desktop_->can(DesktopDriver::Capability::ClipboardManager))
        QSKIP("this desktop runs no clipboard manager");
    QVERIFY2(desktop_->startClipboardManager(), "the clipboard manager runs");
    // Which the manager takes over and keeps.
    desktop_->setClipboardText(QStringLiteral("copied earlier"));
    main_ = desktop_->startProgram();
    QVERIFY2(main_, "the main window takes input");
    desktop_->click(main_, PlaceOf(LayoutWindow::Main, "copy").center());
    QVERIFY2(WaitUntil([&] { return desktop_->clipboardText() == kDefaultTag; }),
             qPrintable(desktop_->clipboardText()));
    // And it stays there: the manager does not put its own copy back.
    QTest::qWait(plix::e2e::Scaled(300));
    QCOMPARE(desktop_->clipboardText(), kDefaultTag);
}

void TestEndToEndFaults::stalledClipboardOwner_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("action"); // "menu", "middle", or keys
    QTest::newRow("a field's menu") << "RedText2"
                                    << "menu";
    QTest::newRow("Ctrl+V in a field") << "RedText2"
                                       << "ctrl+v";
    QTest::newRow("Shift+Insert in a field") << "RedText2"
                                             << "shift+Insert";
    QTest::newRow("Ctrl+V on a slider") << "hsbRed2"
                                        << "ctrl+v";
    QTest::newRow("the middle button in a field") << "RedText2"
                                                  << "middle";
}

// A clipboard owner that has stopped answering is asked once for each of a person's actions,
// whatever its route, and the window answers Copy next: one of Qt's waits for the action, never
// one for each format or each entry of a menu. The owner tells what it was asked.
void TestEndToEndFaults::stalledClipboardOwner() {
    QFETCH(QString, control);
    QFETCH(QString, action);
    if (desktop_->name() != u"X11")
        QSKIP("the stalled owner is an X11 client");
    desktop_->startProgram();
    QVERIFY2(windowOrPromptEnd(QString()), "the main window is on the screen");
    const bool selection = action == u"middle";
    QProcess* owner =
        startOther(qEnvironmentVariable("PLIX_STALLED_OWNER"),
                   selection ? QStringList{QStringLiteral("PRIMARY")} : QStringList{});
    QStringList told;
    const auto tells = [&](const QString& line) {
        told += QString::fromUtf8(owner->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        return told.contains(line);
    };
    const auto asked = [&] {
        return told.filter(QRegularExpression(QStringLiteral("^request "))).size();
    };
    QVERIFY2(WaitUntil([&] { return tells(QStringLiteral("owner")); }), "the owner holds it");
    const QPoint at = PlaceOf(LayoutWindow::Main, qPrintable(control)).center();
    desktop_->click(main_, at);
    // Each of Qt's waits is several seconds; three in a row are well within this.
    constexpr int kActionMs = 60000;
    if (action == u"menu") {
        // The first window of the program's on top of all that is not a tooltip: the menu.
        const auto menuAt = [&] {
            tells(QString());
            for (qsizetype i = 0; i < told.size(); ++i)
                if (told[i].startsWith(u"popup ") && !told[i].contains(u"TOOLTIP"))
                    return i;
            return qsizetype(-1);
        };
        desktop_->click(main_, at, Qt::RightButton);
        QVERIFY2(WaitUntil([&] { return menuAt() >= 0; }, kActionMs), "the menu is shown");
        QVERIFY2(
            told.mid(0, menuAt()).filter(QRegularExpression(QStringLiteral("^request "))).size() <=
                1,
            qPrintable(told.join(u", ")));
        desktop_->key(QStringLiteral("Escape"));
    } else if (selection) {
        desktop_->click(main_, at, Qt::MiddleButton);
    } else {
        desktop_->key(action);
    }
    desktop_->click(main_, CopyButton());
    if (selection)
        QVERIFY2(WaitUntil([&] { return desktop_->clipboardText() == kDefaultTag; }, kActionMs),
                 "Copy answers");
    else
        QVERIFY2(WaitUntil([&] { return tells(QStringLiteral("cleared")); }, kActionMs),
                 "Copy takes the clipboard over");
    tells(QString());
    QVERIFY2(asked() <= 1, qPrintable(told.join(u", ")));
}

// Qt's own option names the first window, also where Qt draws its title bar.
void TestEndToEndFaults::qtOptionNamesTheFirstWindow() {
    const QString title = QStringLiteral("Site <colors> & more");
    main_ = desktop_->startProgram(
        {}, {.arguments = {QStringLiteral("-qwindowtitle"), title}, .title = title});
    QVERIFY2(main_, "the main window carries the title given");
    QCOMPARE(desktop_->title(main_), title);
}

void TestEndToEndFaults::addressSpaceLimit_data() {
    QTest::addColumn<quint64>("kib");
    QTest::newRow("200,000 KiB") << quint64(200000);
    QTest::newRow("250,000 KiB") << quint64(250000);
    // Enough for Qt 6.8's threads in a debug build, not for its first window, whose icon Qt's
    // xcb plugin grows into memory it does not check it got.
    QTest::newRow("100,000 KiB") << quint64(100000);
    // Too little for the threads that Qt needs to start at all.
    QTest::newRow("95,000 KiB") << quint64(95000);
}

void TestEndToEndFaults::addressSpaceLimit() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer reserves far more address space than any of these limits");
#endif
    QFETCH(quint64, kib);
    desktop_->launchProgram({}, {.addressSpaceKiB = kib, .keepErrors = true});
    if (windowOrPromptEnd(QStringLiteral("the system refused")))
        mainPathWorksOrEnds(QStringLiteral("the system refused"));
}

void TestEndToEndFaults::dropFromAnotherProgram_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("tag");
    QTest::newRow("refused text stays with its source") << "hello" << false << kDefaultTag;
    QTest::newRow("a number taken is a copy")
        << "12" << true << DefaultTagWith("link=#000000 v", "link=#000C00 v");
    QTest::newRow("a color taken is a copy")
        << "#123456" << true << DefaultTagWith("link=#000000 v", "link=#123456 v");
}

void TestEndToEndFaults::dropFromAnotherProgram() {
    QFETCH(QString, text);
    QFETCH(bool, taken);
    QFETCH(QString, tag);
    main_ = desktop_->startProgram();
    QVERIFY2(main_, "the main window takes input");
    QProcess* source = startOther(qEnvironmentVariable("PLIX_DRAG_SOURCE"), {text});
    QVERIFY(source->waitForStarted(5000));
    Output said(*source);
    QVERIFY(!said.waitFor(QStringLiteral("text: ") + text).isNull());
    const QRect from = otherWindow(kSourceTitle);
    QVERIFY2(!from.isEmpty(), "the drag source's window appears");

    // The link group's green field, which holds "0": a number dropped on its middle goes in
    // after the 0, so "12" makes 012. The drag comes to it from below the main window, where
    // nothing takes a drop, so that the field's answer is the first the drag gets.
    const QRect main = desktop_->placeOnScreen(main_);
    const QPoint field = main.topLeft() + PlaceOf(LayoutWindow::Main, "GreenText3").center();
    const QPoint start(from.left() + 8, from.center().y()); // on the source's text
    desktop_->pointerTo(start);
    QVERIFY2(!said.waitFor(QStringLiteral("pointer in")).isNull(), "the source has the pointer");
    desktop_->press();
    QVERIFY2(!said.waitFor(QStringLiteral("pressed")).isNull(), "the source has the press");
    // A hand moves on a few pixels before a drag starts.
    for (int step = 1; step <= 3; ++step)
        desktop_->pointerTo(start + QPoint(4 * step, 0));
    QVERIFY2(!said.waitFor(QStringLiteral("dragging")).isNull(), "the drag starts");
    desktop_->pointerTo({field.x(), main.bottom() + 20});
    desktop_->pointerTo(field);
    if (taken) {
        const QString answer = said.waitFor(QStringLiteral("answer: "));
        QVERIFY2(!answer.isNull() && answer != u"answer: 0", "the field takes the drop");
    } else {
        // Nothing is to happen: the field's refusal is no answer the source hears.
        QTest::qWait(plix::e2e::Scaled(400));
        QVERIFY2(said.seen().filter(QStringLiteral("answer: ")).isEmpty(),
                 qPrintable(said.seen().join(u'|')));
    }
    desktop_->release();
    const QString dropped = said.waitFor(QStringLiteral("dropped: "));
    QVERIFY2(!dropped.isNull(), "the drag ends");
    // A move would have taken the text out of the source's field.
    QCOMPARE(dropped,
             QStringLiteral("dropped: %1").arg(int(taken ? Qt::CopyAction : Qt::IgnoreAction)));

    QCOMPARE(plix::e2e::CopiedTag(*desktop_, main_), tag);
    QVERIFY2(!said.seen().contains(QStringLiteral("text: ")), qPrintable(said.seen().join(u'|')));
}

QTEST_GUILESS_MAIN(TestEndToEndFaults)
#include "tst_e2e_faults.moc"
