#pragma once

#include <QImage>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "desktop.h"

#include <memory>

namespace plix::e2e {

// A headless Wayland compositor of the test's own, with its own runtime folder and socket and
// one output at the scale asked for, and the program under test as its native client.
//
// Under sway the program is seen and driven from outside as a person would: windows, titles and
// focus from sway's tree, the pointer clicked through sway's seat, keys typed with wtype, the
// clipboard read and set with wl-paste and wl-copy, pictures taken with grim. Weston leaves title
// bars to its clients, so Qt draws its own there; it offers no input from outside, only pictures.
//
// Sway refuses to run as root, so under root both compositors run as the unprivileged user
// nobody, in a folder that only that user may enter; the clients reach the socket by its path.
// The GL and EGL implementation libraries (Mesa's drivers, LLVM, GBM, Qt's EGL integration) a
// running process has loaded, by file name, from /proc. The GL dispatch libraries that Qt's
// GUI library itself links to (libEGL.so.1, libGLX, libOpenGL) are loaded by every Qt program
// on every platform, and GTK links the small libwayland-egl shim; neither is counted.
QStringList GlImplementationsLoaded(qint64 pid);

class WaylandDesktop {
public:
    enum class Compositor { Sway, Weston };

    struct Window {
        qint64 id = 0; // 0: no such window
        QString title;
        QString appId;
        // The client area, in logical pixels on the output, where the frame is the client's size
        // (its size is the client's own in any case).
        QRect client;
        bool focused = false;
    };

    WaylandDesktop(Compositor compositor, double scale);
    ~WaylandDesktop();
    WaylandDesktop(const WaylandDesktop&) = delete;
    WaylandDesktop& operator=(const WaylandDesktop&) = delete;

    // Starts the compositor and waits until it takes clients. On failure it says why on the test
    // log and gives false.
    bool start();
    double scale() const { return scale_; }
    QSize outputSize() const { return kOutput; } // logical
    // What a client of this compositor needs: its socket, a runtime folder, Qt's Wayland plugin.
    QProcessEnvironment clientEnvironment() const;

    // Starts the program, the path of which the build passes in PLIX_BODY, with the given
    // variables added to the client environment.
    void startProgram(const QProcessEnvironment& extra = {}, const ProgramStart& how = {});
    QProcess& program() { return *program_; }
    bool programRunning() const;
    bool waitForProgramExit(int milliseconds = 10000);

    // Sway only.
    QList<Window> windows() const;
    QList<Window> windowsTitled(const QString& title) const;
    Window window(qint64 id) const;
    Window waitForWindow(const QString& title, int milliseconds = 10000) const;
    bool waitForFocus(qint64 id, int milliseconds = 10000) const;
    void focus(qint64 id);
    // Places a window's client area; sway keeps floating windows where they are put.
    void moveClientTo(qint64 id, QPoint topLeft);
    void click(qint64 id, QPoint at); // at: logical pixels in the client area
    // xdotool-style key names, one or more separated by blanks: "Tab", "shift+Tab", "ctrl+a".
    void key(const QString& keys);
    void type(const QString& text);
    void closeByFrame(qint64 id); // the compositor asks the window to close, as a close box does
    // A sway command, as a user would bind to a key; one that sway refuses stops the test.
    void swayCommand(const QString& command) const;
    // The output as the compositor shows it, in device pixels; and a window's client area cut
    // from it.
    QImage grabOutput() const;
    QImage grab(qint64 id) const;
    // Waits until the window shows more than one color and two looks in a row agree.
    bool waitForPainted(qint64 id, int milliseconds = 10000) const;

    QString clipboardText() const;
    void setClipboardText(const QString& text);
    QStringList clipboardTypes() const;
    void offerPictureOnClipboard(); // a PNG picture, as an image editor would copy one
    void stopClipboardOwners();

    // Weston only: the whole output, through weston's own screenshooter.
    QImage screenshot() const;

private:
    static constexpr QSize kOutput{1600, 1000};

    QByteArray sway(const QStringList& arguments) const;
    QProcessEnvironment compositorEnvironment() const;
    // Writes a file into the compositor's folder, readable by the compositor's user; gives its
    // path, or an empty one on failure.
    QString writeCompositorFile(const QString& name, const QByteArray& text) const;
    // Starts the compositor, as the unprivileged user under root, with its output logged to
    // <program>.log, and waits until it runs and the files named (its sockets) are there.
    bool launchCompositor(QStringList command, const QProcessEnvironment& environment,
                          const QStringList& readyFiles);
    bool startSway();
    bool startWeston();

    Compositor compositor_;
    double scale_;
    QTemporaryDir dir_;
    QString compositorDir_; // the compositor's runtime folder
    QString clientDir_;     // the clients' runtime folder
    QString socket_;        // absolute path
    std::unique_ptr<QProcess> compositorProcess_;
    std::unique_ptr<QProcess> input_; // the seat's lasting pointer and keyboard
    std::unique_ptr<QProcess> program_;
    std::unique_ptr<QProcess> clipboardOwner_;
};

} // namespace plix::e2e
