// The real program where its surroundings fail it, on the desktop PLIX_E2E_DESKTOP names (x11:
// an Xvfb of the test's own; wayland: a headless sway): a session bus that never answers, an
// address space too small for the threads Qt paints with, and drops from another program's
// text field that the fields refuse or take. Each time the program either works, as a person
// checks it (the window, a slider moved, Copy, the clipboard read by another program), or ends
// soon with one line saying why and status 1; it never freezes, and never costs the drag's
// source its text.
#include "desktop.h"
#include "layoutplaces.h"
#include "waylanddesktop.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <memory>

using plix::e2e::Desktop;
using plix::e2e::LayoutWindow;
using plix::e2e::PlaceOf;
using plix::e2e::ProgramStart;
using plix::e2e::WaitUntil;
using plix::e2e::WaylandDesktop;

namespace {

const QString kTitle = QStringLiteral("Plix <body>");
const QString kSourceTitle = QStringLiteral("drag source");
const QString kDefaultTag = QStringLiteral(
    "<body bgcolor=#FFFFFF text=#000000 link=#000000 vlink=#000000 alink=#000000></body>");
// Within this a working program's window is on the screen, and a failing one has ended.
constexpr int kPromptMs = 3000;

// Where the drag source's selected text lies in its window: a press anywhere else would start a
// new selection instead of a drag.
QPoint TextOf(const QRect& sourceWindow) {
    return {sourceWindow.left() + 8, sourceWindow.center().y()};
}

// What the scenarios do on a desktop, whichever it is.
class Screen {
public:
    virtual ~Screen() = default;
    virtual bool start() = 0;
    virtual void startProgram(const QProcessEnvironment& extra, const ProgramStart& how) = 0;
    virtual QProcess& program() = 0;
    // Whether the main window is on the screen: once found, it is painted before this gives.
    virtual bool findMain() = 0;
    virtual bool mainPainted() = 0;
    virtual void click(QPoint at) = 0; // in the main window
    virtual void setClipboardText(const QString& text) = 0;
    virtual QString clipboardText() = 0;
    // Starts another program's window; it is found by its title.
    virtual QProcess* startOther(const QString& program, const QStringList& arguments) = 0;
    // Presses the left button on the text of that window's field, drags to a place in the main
    // window and lets go there.
    virtual void dragToMain(const QString& fromTitle, QPoint to) = 0;
};

class X11Screen : public Screen {
public:
    bool start() override { return true; }
    void startProgram(const QProcessEnvironment& extra, const ProgramStart& how) override {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& name : extra.keys())
            environment.insert(name, extra.value(name));
        desktop_.startProgram(environment, how);
    }
    QProcess& program() override { return desktop_.program(); }
    bool findMain() override {
        main_ = desktop_.findWindow(kTitle);
        return main_ != 0;
    }
    bool mainPainted() override {
        if (!desktop_.waitForPainted(main_))
            return false;
        desktop_.focus(main_);
        return true;
    }
    void click(QPoint at) override { desktop_.click(main_, at); }
    void setClipboardText(const QString& text) override { desktop_.setClipboardText(text); }
    QString clipboardText() override { return desktop_.clipboardText(); }
    QProcess* startOther(const QString& program, const QStringList& arguments) override {
        other_ = std::make_unique<QProcess>();
        other_->start(program, arguments);
        return other_.get();
    }
    void dragToMain(const QString& fromTitle, QPoint to) override {
        const quint64 from = desktop_.waitForWindow(fromTitle);
        QVERIFY2(from, "the drag source's window appears");
        const QRect source = desktop_.geometry(from);
        const QRect main = desktop_.geometry(main_);
        const QPoint start = TextOf(source);
        const QPoint end = main.topLeft() + to;
        plix::e2e::Run(QStringLiteral("xdotool"),
                       {QStringLiteral("mousemove"), QString::number(start.x()),
                        QString::number(start.y()), QStringLiteral("mousedown"),
                        QStringLiteral("1")});
        // In steps, as a hand moves: the drag starts once the pointer has gone a few pixels.
        for (int step = 1; step <= 10; ++step) {
            const QPoint at = start + (end - start) * step / 10;
            plix::e2e::Run(
                QStringLiteral("xdotool"),
                {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
            QTest::qWait(30);
        }
        // The pointer rests on the field until the field has answered the drag there.
        QTest::qWait(400);
        plix::e2e::Run(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
    }
    ~X11Screen() override {
        if (other_) {
            other_->kill();
            other_->waitForFinished(3000);
        }
    }

private:
    Desktop desktop_;
    quint64 main_ = 0;
    std::unique_ptr<QProcess> other_;
};

class WaylandScreen : public Screen {
public:
    bool start() override { return desktop_.start(); }
    void startProgram(const QProcessEnvironment& extra, const ProgramStart& how) override {
        desktop_.startProgram(extra, how);
    }
    QProcess& program() override { return desktop_.program(); }
    bool findMain() override {
        main_ = 0;
        for (const WaylandDesktop::Window& window : desktop_.windowsTitled(kTitle))
            main_ = window.id;
        return main_ != 0;
    }
    bool mainPainted() override { return desktop_.waitForPainted(main_); }
    void click(QPoint at) override { desktop_.click(main_, at); }
    void setClipboardText(const QString& text) override { desktop_.setClipboardText(text); }
    QString clipboardText() override { return desktop_.clipboardText(); }
    QProcess* startOther(const QString& program, const QStringList& arguments) override {
        other_ = std::make_unique<QProcess>();
        QProcessEnvironment environment = desktop_.clientEnvironment();
        other_->setProcessEnvironment(environment);
        other_->start(program, arguments);
        return other_.get();
    }
    void dragToMain(const QString& fromTitle, QPoint to) override {
        const WaylandDesktop::Window from = desktop_.waitForWindow(fromTitle);
        QVERIFY2(from.id, "the drag source's window appears");
        // Side by side, so that neither covers the other.
        desktop_.moveClientTo(from.id, QPoint(40, 600));
        QVERIFY2(desktop_.waitForPainted(from.id), "the drag source is painted");
        const QPoint start = TextOf(desktop_.window(from.id).client);
        const QPoint end = desktop_.window(main_).client.topLeft() + to;
        // The pointer comes to rest on the text before the button goes down, as a hand's does:
        // a press in the same instant as the pointer enters the window starts no drag.
        desktop_.swayCommand(
            QStringLiteral("seat - cursor set %1 %2").arg(start.x()).arg(start.y()));
        QTest::qWait(150);
        desktop_.swayCommand(QStringLiteral("seat - cursor press button1"));
        QTest::qWait(100);
        for (int step = 1; step <= 10; ++step) {
            const QPoint at = start + (end - start) * step / 10;
            desktop_.swayCommand(QStringLiteral("seat - cursor set %1 %2").arg(at.x()).arg(at.y()));
            QTest::qWait(30);
        }
        // The pointer rests on the field until the field has answered the drag there, as a
        // hand waits for the cursor to show that the drop is taken.
        QTest::qWait(400);
        desktop_.swayCommand(QStringLiteral("seat - cursor release button1"));
    }
    ~WaylandScreen() override {
        if (other_) {
            other_->kill();
            other_->waitForFinished(3000);
        }
    }

private:
    WaylandDesktop desktop_{WaylandDesktop::Compositor::Sway, 1};
    qint64 main_ = 0;
    std::unique_ptr<QProcess> other_;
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
    void addressSpaceLimit_data();
    void addressSpaceLimit();
    void dropFromAnotherProgram_data();
    void dropFromAnotherProgram();

private:
    // The main window within the prompt time, or the program's end with one line and status 1.
    // Gives whether the window came; fails the test for neither, or a bad end.
    bool windowOrPromptEnd(const QString& endSays);
    bool ended();
    void checkEnd(const QString& endSays);
    // The main path: a slider's track clicked, then Copy; or the program's end with its line.
    void mainPathWorksOrEnds(const QString& endSays);

    std::unique_ptr<Screen> screen_;
};

void TestEndToEndFaults::init() {
    const QString desktop = qEnvironmentVariable("PLIX_E2E_DESKTOP", QStringLiteral("x11"));
    if (desktop == u"wayland")
        screen_ = std::make_unique<WaylandScreen>();
    else
        screen_ = std::make_unique<X11Screen>();
    QVERIFY2(screen_->start(), "the desktop starts");
}

void TestEndToEndFaults::cleanup() {
    screen_.reset();
}

bool TestEndToEndFaults::windowOrPromptEnd(const QString& endSays) {
    QElapsedTimer clock;
    clock.start();
    QProcess& program = screen_->program();
    bool shown = false;
    WaitUntil([&] { return ended() || (shown = screen_->findMain()); }, kPromptMs);
    if (shown)
        return true;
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
    return screen_->program().state() == QProcess::NotRunning;
}

void TestEndToEndFaults::checkEnd(const QString& endSays) {
    QProcess& program = screen_->program();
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
    const QRect slider = PlaceOf(LayoutWindow::Main, "hsbRed2");
    screen_->click({slider.center().x(), slider.bottom() - slider.width() - 10});
    screen_->setClipboardText(QStringLiteral("stale"));
    screen_->click(PlaceOf(LayoutWindow::Main, "copy").center());
    QString copied;
    const bool answered = WaitUntil([&] {
        return ended() || (!(copied = screen_->clipboardText()).isEmpty() && copied != u"stale");
    });
    if (ended() && (copied.isEmpty() || copied == u"stale")) {
        checkEnd(endSays);
        return;
    }
    QVERIFY2(answered, "Copy answers");
    QCOMPARE(copied, QString(kDefaultTag).replace("text=#000000", "text=#140000"));
}

void TestEndToEndFaults::silentSessionBus() {
    SilentBus bus;
    QVERIFY(bus.listening());
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    screen_->startProgram(extra, {.keepErrors = true});
    QVERIFY2(windowOrPromptEnd(QString()), "the main window is on the screen within 3 s");
    QVERIFY(!QTest::currentTestFailed());
    // A program that ends here fails the row: the bus is no reason to end.
    mainPathWorksOrEnds(QStringLiteral("the program must not end"));
    QVERIFY(!ended());
    // One line says what is given up; nothing else is said.
    const QString said = LineOf(screen_->program());
    QVERIFY2(!said.contains(u'\n') && said.contains(u"does not answer") &&
                 said.contains(u"screen readers"),
             qPrintable(said));
}

void TestEndToEndFaults::addressSpaceLimit_data() {
    QTest::addColumn<quint64>("kib");
    QTest::newRow("200,000 KiB") << quint64(200000);
    QTest::newRow("250,000 KiB") << quint64(250000);
    // Too little for the threads that Qt needs to start at all.
    QTest::newRow("100,000 KiB") << quint64(100000);
}

void TestEndToEndFaults::addressSpaceLimit() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer reserves far more address space than any of these limits");
#endif
    QFETCH(quint64, kib);
    screen_->startProgram({}, {.addressSpaceKiB = kib, .keepErrors = true});
    if (windowOrPromptEnd(QStringLiteral("the system refused")))
        mainPathWorksOrEnds(QStringLiteral("the system refused"));
}

void TestEndToEndFaults::dropFromAnotherProgram_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag");
    QTest::newRow("refused text stays with its source") << "hello" << kDefaultTag;
    QTest::newRow("a number taken is a copy")
        << "12" << QString(kDefaultTag).replace("link=#000000 v", "link=#000C00 v");
    QTest::newRow("a color taken is a copy")
        << "#123456" << QString(kDefaultTag).replace("link=#000000 v", "link=#123456 v");
}

void TestEndToEndFaults::dropFromAnotherProgram() {
    QFETCH(QString, text);
    QFETCH(QString, tag);
    screen_->startProgram({}, {});
    QVERIFY(WaitUntil([&] { return screen_->findMain(); }, 10000));
    QVERIFY(screen_->mainPainted());
    // The link group's green field, which holds "0": a number dropped on its middle goes in
    // after the 0, so "12" makes 012.
    const QPoint field = PlaceOf(LayoutWindow::Main, "GreenText3").center();
    QProcess* source = screen_->startOther(qEnvironmentVariable("PLIX_DRAG_SOURCE"), {text});
    QVERIFY(source->waitForStarted(5000));
    QString said;
    QVERIFY(WaitUntil([&] {
        return (said += QString::fromUtf8(source->readAllStandardOutput()))
            .contains(QStringLiteral("text: ") + text + u'\n');
    }));
    said.clear();
    screen_->dragToMain(kSourceTitle, field);
    screen_->setClipboardText(QStringLiteral("stale"));
    screen_->click(PlaceOf(LayoutWindow::Main, "copy").center());
    QString copied;
    QVERIFY(WaitUntil(
        [&] { return !(copied = screen_->clipboardText()).isEmpty() && copied != u"stale"; }));
    QCOMPARE(copied, tag);
    // A move would have taken the text out of the source's field.
    QTest::qWait(200);
    said += QString::fromUtf8(source->readAllStandardOutput());
    QVERIFY2(!said.contains(u"text: "), qPrintable(said));
}

QTEST_GUILESS_MAIN(TestEndToEndFaults)
#include "tst_e2e_faults.moc"
