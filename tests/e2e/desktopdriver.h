#pragma once

#include "desktop.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

namespace plix::e2e {

// One desktop that the end-to-end scenarios drive the real program on, as a person would:
// windows found by title, the pointer clicked at places in a window's client area (logical
// pixels), keys typed, the clipboard read and set by other programs. Two back-ends: an X server
// of the test's own (Xvfb, xdotool, xclip) and a headless sway (its seat, wtype, wl-clipboard,
// grim). PLIX_E2E_DESKTOP chooses: "x11", or "wayland" at the output scale PLIX_WAYLAND_SCALE.
class DesktopDriver {
public:
    enum class Kind { X11, Wayland };
    static std::unique_ptr<DesktopDriver> FromEnvironment();
    virtual ~DesktopDriver() = default;

    virtual Kind kind() const = 0;
    // "X11" or "sway at 2x": for the names of pictures kept for looking.
    virtual QString name() const = 0;
    virtual double scale() const = 0; // device pixels to a logical one
    virtual bool start() = 0;

    virtual void startProgram(const QProcessEnvironment& extra = {},
                              const ProgramStart& how = {}) = 0;
    virtual QProcess& program() = 0;
    virtual bool programRunning() const = 0;
    virtual bool waitForProgramExit(int milliseconds = 10000) = 0;

    // The program's window with exactly this title; 0 when none appears in time.
    virtual qint64 waitForWindow(const QString& title, int milliseconds = 10000) = 0;
    virtual QList<qint64> windowsTitled(const QString& title) const = 0;
    virtual QString title(qint64 window) const = 0;
    virtual QSize clientSize(qint64 window) const = 0; // logical pixels
    // The client area on the screen, in logical pixels.
    virtual QRect placeOnScreen(qint64 window) const = 0;
    virtual bool waitForFocus(qint64 window, int milliseconds = 10000) const = 0;
    // As a user brings a window to the front and gives it the keyboard.
    virtual void focus(qint64 window) = 0;
    // Whether UPPER covers LOWER where they overlap. On X11 the stacking order the X server
    // keeps; sway raises the floating window it focuses, which focus() waits for.
    virtual bool isAbove(qint64 upper, qint64 lower) const = 0;
    // Where a newly opened window hides none of the main window: on X11 windows open where
    // their program puts them; sway centres them over the main window, so they are moved
    // aside, as a person would, one place for each SLOT (0 and 1 above the main window, 2
    // below it).
    virtual void setAside(qint64 window, int slot) = 0;

    virtual void click(qint64 window, QPoint at) = 0;
    // xdotool key names, one or more separated by blanks: "Tab", "shift+Tab", "ctrl+a 7".
    virtual void key(const QString& keys) = 0;
    virtual void type(const QString& text) = 0;
    // The close box of the window's frame, or the compositor's close, as a user closes it.
    virtual void closeByFrame(qint64 window) = 0;
    // The pointer, moved to a place on the screen (logical pixels); the left button held and
    // let go there, as a drag is made.
    virtual void pointerTo(QPoint onScreen) = 0;
    virtual void press() = 0;
    virtual void release() = 0;
    // The environment another program started on this desktop gets.
    virtual QProcessEnvironment otherProgramEnvironment() const = 0;

    virtual QImage grab(qint64 window) const = 0; // the client area, in device pixels
    virtual bool waitForPainted(qint64 window, int milliseconds = 10000) const = 0;

    virtual QString clipboardText() const = 0;
    // Puts text on the clipboard from another program and waits until it is offered.
    virtual void setClipboardText(const QString& text) = 0;
    // The formats the clipboard's owner offers, as other programs are told them.
    virtual QStringList clipboardTypes() const = 0;
    // A PNG picture on the clipboard from another program, as an image editor would copy one.
    virtual void offerPictureOnClipboard() = 0;
};

} // namespace plix::e2e
