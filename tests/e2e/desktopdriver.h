#pragma once

#include "desktopclients.h"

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

// One desktop that the end-to-end suites drive the real program on, as a person would: windows
// found by title, the pointer clicked at places in a window's client area (logical pixels), keys
// typed, the clipboard read and set by other programs, pictures taken. A scenario says what a
// person does and sees; each back-end says how that is done on its desktop:
//   x11     an X server of the test's own with no window manager (Xvfb, xdotool, xclip);
//   sway    a headless sway (its IPC and seat, wtype, wl-clipboard, grim);
//   weston  a headless weston, which leaves title bars to its clients and lets no other program
//           see or drive its windows: only pictures of the whole output.
// PLIX_E2E_DESKTOP chooses one; a Wayland compositor's output scale is PLIX_WAYLAND_SCALE.
//
// What only some desktops can do is a capability: a test asks can() first, and skips what its
// desktop cannot show, rather than reaching past the driver.
class DesktopDriver {
public:
    enum class Capability {
        // Windows seen from outside (found by title, their places, sizes and focus) and driven
        // with the pointer and keyboard, and the clipboard read and set by other programs.
        DriveFromOutside,
        // The primary selection, which another program sets and the middle button pastes.
        PrimarySelection,
        // Windows open at the places the program stores for them: nothing moves them aside.
        StoredPlaces,
        // The order windows lie in on the screen, read apart from the keyboard focus: a click
        // neither raises nor focuses the window it lands on.
        StackingOrder,
        // A window destroyed outright from outside, its program asked nothing, as
        // `xdotool windowclose` does.
        DestroyWindows,
        // The desktop asks a window for a size of its own choosing, as a tiling compositor does.
        SizeRequests,
        // The application id a window carries (Wayland's app_id), by which docks and window
        // lists find its desktop entry.
        AppIds,
        // Title bars are drawn by the program's toolkit, not by the desktop.
        ClientTitleBars,
        // The pointer moved with its button held reaches the window as a drag. Sway's seat
        // commands move it without dragging a scroll bar's thumb.
        PointerDrags,
        // A color taken off the screen where a person points, once the program asks the desktop
        // for one: on X11 the program reads the pixel itself.
        PickFromScreen,
        // Another program may hold the pointer for itself, as a screenshot tool or another
        // program's open menu does, and the test sees whether anyone holds it.
        PointerGrabs,
        // Picks go through a desktop portal that the test runs: it may be left out, and a pick
        // left waiting in it, as by a person who takes their time.
        PortalPicks,
        // A clipboard manager runs beside the program, as desktops run one: it takes over
        // whatever is copied, and puts its own copy back when the clipboard is left empty.
        ClipboardManager,
    };
    // A person's action in a run of them sent at once, as fast as a busy user: a click, a drag
    // with the left button, or keys in xdotool's names. Places are in the window's client area.
    struct Gesture {
        enum class Kind { Click, Drag, Keys };
        Kind kind = Kind::Click;
        QPoint at;
        QPoint to; // where a drag ends
        QString keys;
    };

    // The desktop PLIX_E2E_DESKTOP names, not yet started.
    static std::unique_ptr<DesktopDriver> FromEnvironment();
    virtual ~DesktopDriver() = default;

    // "X11", "sway at 2x": for the names of pictures kept for looking.
    virtual QString name() const = 0;
    virtual double scale() const = 0; // device pixels to a logical one
    virtual bool can(Capability capability) const = 0;
    // Starts the desktop and waits until it takes clients. On failure it says why on the test
    // log and gives false.
    virtual bool start() = 0;
    // The environment a program started on this desktop gets: the test's own, with what the
    // desktop's clients need to reach it.
    virtual QProcessEnvironment clientEnvironment() const = 0;

    // The program under test, with the given variables added to the client environment. Where
    // the desktop lets windows be driven from outside, this waits until its main window takes
    // input as a person's first click waits for it: mapped, painted, given the keyboard, and
    // showing the focus on its first control (the background group's red slider), which the
    // program draws only once it knows its window has the focus. It gives that window; 0 where
    // it never takes input (the test has failed then) or the desktop shows it to no one.
    qint64 startProgram(const QProcessEnvironment& extra = {}, const ProgramStart& how = {});
    // The same in exactly the environment given, which a test builds from clientEnvironment()
    // where it takes variables away too.
    qint64 startProgramIn(const QProcessEnvironment& environment, const ProgramStart& how = {});
    // Only starts it, for a case that watches a start that may fail, or that looks at the
    // windows before anyone has touched them.
    void launchProgramIn(const QProcessEnvironment& environment, const ProgramStart& how = {}) {
        clients_.startProgram(environment, how);
    }
    void launchProgram(const QProcessEnvironment& extra = {}, const ProgramStart& how = {});
    QProcess& program() { return clients_.program(); }
    bool programRunning() const { return clients_.programRunning(); }
    bool waitForProgramExit(int milliseconds = 10000) {
        return clients_.waitForProgramExit(milliseconds);
    }

    // The whole screen or output as the desktop shows it, in device pixels.
    virtual QImage grabScreen() const = 0;
    // The program's window of this title and client size as the desktop shows it, frame and
    // title bar with it, once it is painted and two looks in a row agree; null when it never is.
    // Where windows open at the same place at each start, that is the whole screen; where they
    // may open anywhere, the window is cut from it.
    virtual QImage pictureOfWindow(const QString& title, QSize client) const;

    // DriveFromOutside: windows.
    // Until the program's main window of this title takes input, as startProgram() waits for
    // it; 0 when it never does.
    qint64 waitForMainWindowInput(const QString& title);
    // The program's window with exactly this title, once it has its size; 0 when none appears
    // in time.
    virtual qint64 waitForWindow(const QString& title, int milliseconds = 10000) const;
    virtual QList<qint64> windowsTitled(const QString& title) const;
    virtual QString title(qint64 window) const;
    virtual QSize clientSize(qint64 window) const; // logical pixels
    // The client area on the screen, in logical pixels.
    virtual QRect placeOnScreen(qint64 window) const;
    virtual bool waitForFocus(qint64 window, int milliseconds = 10000) const;
    // As a user brings a window to the front and gives it the keyboard.
    virtual void focus(qint64 window);
    // As a user brings a window to the front, looking at it; where the desktop raises only the
    // window it focuses, that is focusing it.
    virtual void raise(qint64 window);
    // Whether UPPER covers LOWER where they overlap, as the desktop stacks them.
    virtual bool isAbove(qint64 upper, qint64 lower) const;
    // Places a window's client area on the screen (logical pixels), as a person drags it there,
    // and waits until it is seen there.
    virtual void moveTo(qint64 window, QPoint topLeft);
    // Where a newly opened window hides none of the main window: a desktop that opens windows
    // over the one they come from moves it aside, as a person would, one place for each SLOT (0
    // and 1 above the main window, 2 below it); elsewhere it stays where its program put it.
    virtual void setAside(qint64 window, int slot);
    // The close box of the window's frame, or the compositor's close, as a user closes it.
    virtual void closeByFrame(qint64 window);
    virtual QImage grab(qint64 window) const; // the client area, in device pixels
    // A window is on the screen before the program has painted it; this waits until it shows
    // more than one color and two looks in a row agree.
    virtual bool waitForPainted(qint64 window, int milliseconds = 10000) const;
    // Waits until a click on the window reaches it, as a person's first click waits for the
    // window to be up: where the compositor places a new window only once its program has
    // answered, the window is listed at its place before it is there, and a click sent then
    // lands where the window is not yet. By default: until it is painted where it is listed.
    virtual bool waitForInput(qint64 window, int milliseconds = 10000) const {
        return waitForPainted(window, milliseconds);
    }

    // DriveFromOutside: the pointer and keyboard.
    virtual void click(qint64 window, QPoint at, Qt::MouseButton button = Qt::LeftButton);
    // xdotool key names, one or more separated by blanks: "Tab", "shift+Tab", "ctrl+a 7".
    virtual void key(const QString& keys);
    virtual void type(const QString& text);
    // The pointer, moved to a place on the screen (logical pixels); the left button held and
    // let go there, as a drag is made.
    virtual void pointerTo(QPoint onScreen);
    virtual void press();
    virtual void release();
    // The pointer moved to a corner that no window covers, as a hand leaves the mouse, so that
    // no hover highlight is left on the pictures.
    virtual void parkPointer();
    // The gestures in order, on the window; a desktop that can sends them in one go.
    virtual void perform(qint64 window, const QList<Gesture>& gestures);

    // DriveFromOutside: the clipboard, as other programs read and set it.
    virtual QString clipboardText() const;
    // Puts text on the clipboard from another program and waits until it is offered.
    void setClipboardText(const QString& text);
    // The same, giving whether the text is offered rather than failing the test: a Copy the
    // program has yet to act on may take the clipboard back at once.
    virtual bool offerClipboardText(const QString& text);
    // The formats the clipboard's owner offers, as other programs are told them.
    virtual QStringList clipboardTypes() const;
    // A PNG picture on the clipboard from another program, as an image editor would copy one.
    virtual void offerPictureOnClipboard();
    // ClipboardManager: starts the desktop's clipboard manager and gives whether it runs.
    virtual bool startClipboardManager();

    // PrimarySelection: selects text in another program.
    virtual void setPrimarySelectionText(const QString& text);
    // DestroyWindows.
    virtual void destroyWindow(qint64 window);
    // SizeRequests: the desktop asks the window for this size, in logical pixels.
    virtual void requestSize(qint64 window, QSize size);
    // AppIds.
    virtual QString appId(qint64 window) const;
    // PickFromScreen: what picking needs for a program started after it, as the desktop offers
    // it: on Wayland the desktop portal, on X11 nothing, the program reading the screen itself.
    virtual bool offerPicking() { return true; }
    // PickFromScreen: once the program has started a pick, the person picks the point of the
    // window's client area (logical pixels), or gives up with the key or the button given.
    enum class GiveUp { Escape, RightButton };
    virtual bool pickAt(qint64 window, QPoint at);
    virtual bool giveUpPick(GiveUp how);
    // PickFromScreen: where what the desktop picks with fails every pick, why; empty where it
    // picks. A test expects the failure there, and hears of it once the desktop is mended.
    virtual QString whyPicksFail() const { return {}; }
    // PickFromScreen: until a pick the program started is under way, as a person sees it begin.
    virtual bool waitForPickUnderway(int milliseconds = 15000);
    // PointerGrabs: another program takes the pointer for itself, which it gets only where no
    // one holds it, and lets it go again.
    virtual bool grabPointer();
    virtual void ungrabPointer();
    // PortalPicks: how many picks have reached the portal.
    virtual int picksStarted() const;

protected:
    // Stops whatever the test started on the desktop; a back-end whose desktop goes away with it
    // calls this first, so that they end as asked rather than with a lost display.
    void stopClients() { clients_.stop(); }
    // Starts another program that owns a selection, with what it serves, as a back-end's tool
    // takes it.
    void startSelectionOwner(DesktopClients::Selection selection, const QString& tool,
                             const QStringList& arguments, const QByteArray& input = {}) {
        clients_.startSelectionOwner(selection, tool, arguments, clientEnvironment(), input);
    }
    // Stops the test where a desktop is asked for what it cannot do.
    [[noreturn]] void cannot(const char* what) const;

private:
    DesktopClients clients_;
};

} // namespace plix::e2e
