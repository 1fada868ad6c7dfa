#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <QTest>

#include <functional>
#include <memory>

namespace plix::e2e {

// How much longer than the times the tests name every wait may take: PLIX_TEST_TIMEOUT_SCALE, for
// a slow or busy machine (1 where unset). A wait that succeeds returns as soon as it does.
inline double TimeoutScale() {
    bool ok = false;
    const double scale = qEnvironmentVariable("PLIX_TEST_TIMEOUT_SCALE").toDouble(&ok);
    return ok && scale >= 1 ? scale : 1;
}
inline int Scaled(int milliseconds) {
    return int(milliseconds * TimeoutScale());
}

// Polls a condition until it holds or the time is up; the program answers asynchronously.
template <class Condition> bool WaitUntil(Condition condition, int milliseconds = 5000) {
    QElapsedTimer timer;
    timer.start();
    const int limit = Scaled(milliseconds);
    while (!condition()) {
        if (timer.elapsed() > limit)
            return false;
        QTest::qWait(20);
    }
    return true;
}

// Runs a command-line tool and gives back what it printed; failures are fatal to the test.
QByteArray Run(const QString& program, const QStringList& arguments, const QByteArray& input = {},
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// Takes pictures until two in a row agree and the last one passes the check, and gives that one;
// a null picture when the time runs out first. A window is on the screen before the program has
// painted it, and the compositor's picture of it changes until it has.
QImage WaitForSettledPicture(const std::function<QImage()>& take,
                             const std::function<bool(const QImage&)>& accept, int milliseconds);
// Whether a picture shows more than one color: a window not yet painted shows one.
bool ShowsMoreThanOneColor(const QImage& picture);
// A small PNG picture, as an image editor would put on the clipboard.
QByteArray SmallPngPicture();

// Saves a picture for a person to look at, as PLIX_SCREENSHOT_DIR/<name>.png, when that
// folder is given.
void KeepForLooking(const QImage& picture, const QString& name);

// How the program under test is started, beyond its environment.
struct ProgramStart {
    quint64 addressSpaceKiB = 0; // a limit of its own on its address space (ulimit -v); 0: none
    bool keepErrors = false;     // what it prints on stderr is kept to be read, not passed on
};

// Starts the built program, the path of which the build passes in PLIX_BODY.
std::unique_ptr<QProcess> StartProgram(const QProcessEnvironment& environment,
                                       const ProgramStart& how);

// The program under test in a real X server, seen and driven from outside as a person would:
// xdotool for the mouse and keyboard, xwininfo for geometry, xclip for the clipboard.
class Desktop {
public:
    // Starts the built program, the path of which the build passes in PLIX_BODY, in the given
    // environment or else the test's own.
    void
    startProgram(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                 const ProgramStart& how = {});
    QProcess& program() { return *program_; }
    bool programRunning() const;
    bool waitForProgramExit(int milliseconds = 10000);

    // The visible top-level window with exactly this title, or 0 when there is none.
    quint64 findWindow(const QString& title) const;
    quint64 waitForWindow(const QString& title, int milliseconds = 10000) const;
    QList<quint64> findWindows(const QString& title) const;
    QRect geometry(quint64 window) const; // the client area on the screen
    // Whether the first window lies above the second on the screen.
    bool isAbove(quint64 upper, quint64 lower) const;
    void raise(quint64 window); // as a user brings a window to the front
    // The title a window manager shows: the UTF-8 _NET_WM_NAME, or else WM_NAME.
    QString title(quint64 window) const;

    void focus(quint64 window);
    void click(quint64 window, QPoint at, int button = 1);
    // Moves the pointer to the screen's far corner, over no window, as a hand leaves the mouse.
    void parkPointer();
    // xdotool key names, one or more separated by blanks: "Tab", "shift+Tab", "End BackSpace".
    void key(const QString& keys);
    void type(const QString& text);
    void closeByFrame(quint64 window); // WM_DELETE_WINDOW, as a frame's close box sends it
    // Destroys the X window outright, asking nothing, as `xdotool windowclose` does.
    void destroyWindow(quint64 window);

    QImage grab(quint64 window) const;
    // A window is on the screen before the program has painted it; this waits until it shows
    // more than one color and two looks in a row agree.
    bool waitForPainted(quint64 window, int milliseconds = 10000) const;
    QColor pixel(quint64 window, QPoint at) const;

    QString clipboardText() const;
    // Puts text on the clipboard from another process and waits until it is offered.
    void setClipboardText(const QString& text);
    // The same, giving whether the text is offered rather than failing the test: a Copy the
    // program has yet to act on may take the clipboard back at once.
    bool offerClipboardText(const QString& text);
    // Selects text in another program: the primary selection that the middle button pastes.
    void setPrimarySelectionText(const QString& text);
    QStringList clipboardTargets() const;
    // Puts a PNG picture on the clipboard from another process, as an image editor would.
    void offerPictureOnClipboard();
    void stopClipboardOwners();

    ~Desktop();

private:
    std::unique_ptr<QProcess> program_;
    std::unique_ptr<QProcess> clipboardOwner_;
};

} // namespace plix::e2e
