/*
 * Drives and observes windows on an X server, mostly by running command-line tools and reading
 * what they print, and through Xlib for close messages and pointer grabs. A window is known by its
 * numeric X id throughout, with 0 for none. The tools can return before the effect of a request is
 * visible, so several methods poll with WaitUntil() until the server shows the result. Two things
 * outlive a call: the connection that holds a pointer grab, and the clipboard manager's process;
 * the destructor ends both.
 */
#include "x11desktop.h"

#include "e2etools.h"

#include <QRegularExpression>
#include <QTest>

// Xlib's macros clash with Qt's names, so it comes last.
#include <X11/Xlib.h>

namespace plix::e2e {

namespace {

// The tools are given the id in decimal, so the window that xwininfo lists as 0x400007 is passed
// as 4194311.
QString WindowId(qint64 window) {
    return QString::number(window);
}

QByteArray Xdotool(const QStringList& arguments) {
    return Run(QStringLiteral("xdotool"), arguments);
}

// xdotool takes POSIX extended expressions, in which "\\<" and "\\>" are word boundaries, so
// Qt's own escaping does not serve.
QString ExtendedRegexEscape(const QString& text) {
    QString escaped;
    for (QChar c : text) {
        // The backslash is in the set as well, so one in the text stays literal. "Save (1)?"
        // becomes "Save \(1\)\?".
        if (QStringView(u".[]()*+?{}|^$\\").contains(c))
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

// What another program gets from a selection. Unlike Run(), it gives up quietly: a reader
// polls it while the program is still taking the clipboard over.
QByteArray ReadSelection(const QString& selection, const QStringList& extra = {}) {
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
                QStringList{QStringLiteral("-selection"), selection, QStringLiteral("-o")} + extra);
    // The result is not checked: a failed or slow read gives whatever came so far, often nothing.
    // An xclip still running then is killed as the QProcess goes out of scope.
    xclip.waitForFinished(5000);
    return xclip.readAllStandardOutput();
}

// X numbers the left button 1, the middle one 2 and the right one 3. A button other than the
// middle or right one counts as the left.
int ButtonNumber(Qt::MouseButton button) {
    return button == Qt::MiddleButton ? 2 : button == Qt::RightButton ? 3 : 1;
}

} // namespace

bool X11Desktop::can(Capability capability) const {
    switch (capability) {
    case Capability::DriveFromOutside:
    case Capability::PrimarySelection:
    case Capability::StoredPlaces:
    case Capability::StackingOrder:
    case Capability::DestroyWindows:
    case Capability::PointerDrags:
    case Capability::PickFromScreen:
    case Capability::PointerGrabs:
    case Capability::ClipboardManager: // xclipboard, X11's own
        return true;
    case Capability::SizeRequests: // no window manager asks for any
    case Capability::AppIds:
    case Capability::ClientTitleBars:
    case Capability::PortalPicks: // the program reads the screen itself
        return false;
    }
    // The switch has no default, so a compiler can warn when a new capability is not sorted into
    // either group. This line is reached only by a value outside those listed.
    return false;
}

QImage X11Desktop::grabScreen() const {
    return QImage::fromData(
        Run(QStringLiteral("import"),
            {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")}),
        "PNG");
}

QList<qint64> X11Desktop::windowsTitled(const QString& title) const {
    // Qt also keeps an unmapped leader window with the same title; only mapped ones count.
    const QString pattern = u'^' + ExtendedRegexEscape(title) + u'$';
    // The anchors make the whole title count: a search for "Notes" does not find "Notes 2".
    const QByteArray found = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--name"), pattern});
    QList<qint64> windows;
    // The ids come one to a line, and the piece after the last line break is empty, so blank
    // pieces are skipped. No match gives an empty list.
    for (const QByteArray& id : found.split('\n'))
        if (!id.trimmed().isEmpty())
            windows << id.trimmed().toLongLong();
    return windows;
}

qint64 X11Desktop::waitForWindow(const QString& title, int milliseconds) const {
    qint64 window = 0;
    WaitUntil(
        [&] {
            const QList<qint64> windows = windowsTitled(title);
            // If several windows share the title, the first that xdotool lists is taken. When time
            // runs out the result is 0.
            window = windows.isEmpty() ? 0 : windows.first();
            return window != 0;
        },
        milliseconds);
    return window;
}

QString X11Desktop::title(qint64 window) const {
    // _NET_WM_NAME holds UTF-8 and is asked first; WM_NAME is read only if the window lacks the
    // other.
    for (const char* property : {"_NET_WM_NAME", "WM_NAME"}) {
        const QString line =
            QString::fromUtf8(Run(QStringLiteral("xprop"), {QStringLiteral("-id"), WindowId(window),
                                                            QString::fromLatin1(property)}));
        // The greedy match runs to the last quote on the line, so quotes inside a title do not end
        // it early. An empty title still matches and is returned as such, without trying the next
        // property.
        static const QRegularExpression value(QStringLiteral("= \"(.*)\"\\s*$"));
        const QRegularExpressionMatch match = value.match(line);
        if (match.hasMatch())
            return match.captured(1);
    }
    return {};
}

QRect X11Desktop::placeOnScreen(qint64 window) const {
    const QString info = QString::fromLocal8Bit(
        Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), WindowId(window)}));
    // "Absolute upper-left X:  -40" gives -40, as a window may start left of the screen or above
    // it. The match minds case, so "Width" does not hit the "Border width" line. A missing line
    // reads as 0.
    auto field = [&](const char* name) {
        const QRegularExpression re(QString::fromLatin1(name) + QStringLiteral(":\\s+(-?\\d+)"));
        return re.match(info).captured(1).toInt();
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
            field("Height")};
}

bool X11Desktop::waitForFocus(qint64 window, int milliseconds) const {
    return WaitUntil(
        [&] {
            return Xdotool({QStringLiteral("getwindowfocus")}).trimmed().toLongLong() == window;
        },
        milliseconds);
}

// With no window manager, the keyboard goes where it is sent, and a window comes to the front
// only when raised.
void X11Desktop::focus(qint64 window) {
    raise(window);
    // With --sync xdotool returns only once the focus has moved, so that keys sent next go to this
    // window.
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), WindowId(window)});
}

void X11Desktop::raise(qint64 window) {
    Xdotool({QStringLiteral("windowraise"), WindowId(window)});
}

bool X11Desktop::isAbove(qint64 upper, qint64 lower) const {
    // xwininfo lists the root's children topmost first.
    const QString tree = QString::fromLocal8Bit(
        Run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")}));
    // Only lines that begin with blanks and a hexadecimal id are children; the header lines, which
    // name the root, have words before theirs.
    static const QRegularExpression id(QStringLiteral("^\\s+0x([0-9a-f]+)"),
                                       QRegularExpression::MultilineOption);
    QList<qint64> order;
    for (auto it = id.globalMatch(tree); it.hasNext();)
        order << it.next().captured(1).toLongLong(nullptr, 16);
    // A smaller index is nearer the top: with the order 0x60, 0x40 the first is above the second,
    // as 0 < 1. A window not listed has index -1, and the answer is then false.
    const qsizetype u = order.indexOf(upper), l = order.indexOf(lower);
    return u >= 0 && l >= 0 && u < l;
}

void X11Desktop::moveTo(qint64 window, QPoint topLeft) {
    // With no frame around it, the window is its client area.
    Xdotool({QStringLiteral("windowmove"), WindowId(window), QString::number(topLeft.x()),
             QString::number(topLeft.y())});
    // On failure QVERIFY2 records it and leaves only this method; the caller goes on.
    QVERIFY2(WaitUntil([&] { return placeOnScreen(window).topLeft() == topLeft; }),
             "the moved window is seen at its new place");
}

void X11Desktop::closeByFrame(qint64 window) {
    // xdotool windowclose destroys the window outright; a close box asks the program instead,
    // with the WM_DELETE_WINDOW message that a window manager sends on its behalf.
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        qFatal("no X display");
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(window);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 makes Xlib read the data as longs, through the l member, even where a long has 64
    // bits.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // The window may be gone by the time the message reaches the server, its program having
    // closed it meanwhile: that is no fault of the test's, and Xlib would end the test for it.
    const XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    // With an empty event mask the server sends the event to the client that created the window,
    // which is the program itself.
    XSendEvent(display, static_cast<Window>(window), False, NoEventMask, &event);
    // This waits until the server has handled the message, so that an error about a vanished
    // window arrives while the quiet handler is still in place. Otherwise it would reach the
    // previous handler.
    XSync(display, False);
    // The error handler belongs to the whole process, not to this connection, so it must be put
    // back.
    XSetErrorHandler(previous);
    XCloseDisplay(display);
}

void X11Desktop::destroyWindow(qint64 window) {
    Xdotool({QStringLiteral("windowclose"), WindowId(window)});
}

QImage X11Desktop::grab(qint64 window) const {
    const QByteArray png =
        Run(QStringLiteral("import"),
            {QStringLiteral("-window"), WindowId(window), QStringLiteral("png:-")});
    return QImage::fromData(png, "PNG");
}

bool X11Desktop::waitForPainted(qint64 window, int milliseconds) const {
    // ShowsMoreThanOneColor turns down a window that is still one flat color. A null picture means
    // that none was accepted in time.
    return !WaitForSettledPicture([&] { return grab(window); }, ShowsMoreThanOneColor, milliseconds)
                .isNull();
}

void X11Desktop::click(qint64 window, QPoint at, Qt::MouseButton button) {
    // xdotool's click waits 100 ms after the click unless told otherwise.
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), WindowId(window),
             QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
             QStringLiteral("--delay"), QStringLiteral("1"),
             QString::number(ButtonNumber(button))});
}

// The keys go to whichever window has the focus. "Tab shift+Tab" is split into two arguments, and
// doubled blanks do not produce an empty key name.
void X11Desktop::key(const QString& keys) {
    const QStringList command = {QStringLiteral("key"), QStringLiteral("--delay"),
                                 QStringLiteral("20")};
    Xdotool(command + keys.split(u' ', Qt::SkipEmptyParts));
}

void X11Desktop::type(const QString& text) {
    // The "--" ends the options, so text that starts with a dash is typed and not read as one.
    Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
             QStringLiteral("--"), text});
}

// Without --window the coordinates count from the screen's corner, unlike those of click().
void X11Desktop::pointerTo(QPoint onScreen) {
    Xdotool({QStringLiteral("mousemove"), QString::number(onScreen.x()),
             QString::number(onScreen.y())});
}

// The server keeps the button down after xdotool has exited, so pointerTo() calls between press()
// and release() make a drag.
void X11Desktop::press() {
    Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
}

void X11Desktop::release() {
    Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

void X11Desktop::parkPointer() {
    const QStringList size =
        QString::fromLatin1(Xdotool({QStringLiteral("getdisplaygeometry")})).split(u' ');
    // A failed comparison returns here, before the list is indexed.
    QCOMPARE(size.size(), 2);
    // The last pixel is one less than the size: "1600 1000" sends the pointer to 1599, 999. The
    // second number still carries the line break, hence the trimming.
    Xdotool({QStringLiteral("mousemove"), QString::number(size[0].toInt() - 1),
             QString::number(size[1].trimmed().toInt() - 1)});
}

void X11Desktop::perform(qint64 window, const QList<Gesture>& gestures) {
    const QString id = WindowId(window);
    const auto n = [](int v) {
        return QString::number(v);
    };
    // All gestures become one xdotool command line, so they follow each other in order without a
    // new process starting between them.
    QStringList batch;
    for (const Gesture& gesture : gestures) {
        switch (gesture.kind) {
        // A click at 10, 20 adds "mousemove --window ID 10 20 click --delay 1 1", where the last 1
        // is the left button.
        case Gesture::Kind::Click:
            batch << QStringLiteral("mousemove") << QStringLiteral("--window") << id
                  << n(gesture.at.x()) << n(gesture.at.y()) << QStringLiteral("click")
                  << QStringLiteral("--delay") << QStringLiteral("1") << QStringLiteral("1");
            break;
        // The pointer goes from start to end in a single move with the button held, with no points
        // between. Both ends are relative to the same window.
        case Gesture::Kind::Drag:
            batch << QStringLiteral("mousemove") << QStringLiteral("--window") << id
                  << n(gesture.at.x()) << n(gesture.at.y()) << QStringLiteral("mousedown")
                  << QStringLiteral("1") << QStringLiteral("mousemove")
                  << QStringLiteral("--window") << id << n(gesture.to.x()) << n(gesture.to.y())
                  << QStringLiteral("mouseup") << QStringLiteral("1");
            break;
        case Gesture::Kind::Keys:
            batch << QStringLiteral("key") << QStringLiteral("--delay") << QStringLiteral("1")
                  << gesture.keys.split(u' ', Qt::SkipEmptyParts);
            break;
        }
    }
    // An empty list would leave xdotool without a command to run.
    if (!batch.isEmpty())
        Xdotool(batch);
}

QString X11Desktop::clipboardText() const {
    return QString::fromUtf8(ReadSelection(QStringLiteral("clipboard")));
}

bool X11Desktop::offerClipboardText(const QString& text) {
    // In the foreground, xclip stays this test's child until another program takes the
    // selection or the test stops it.
    startSelectionOwner(DesktopClients::Selection::Clipboard, QStringLiteral("xclip"),
                        {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                         QStringLiteral("clipboard"), QStringLiteral("-i")},
                        text.toUtf8());
    // xclip needs a moment to take the selection, so the text is read back until it matches; only
    // then will another program get it.
    return WaitUntil([&] { return clipboardText() == text; });
}

QStringList X11Desktop::clipboardTypes() const {
    // TARGETS is the name under which a selection's owner lists the types it offers, printed one
    // to a line.
    return QString::fromUtf8(ReadSelection(QStringLiteral("clipboard"),
                                           {QStringLiteral("-t"), QStringLiteral("TARGETS")}))
        .split(u'\n', Qt::SkipEmptyParts);
}

void X11Desktop::offerPictureOnClipboard() {
    startSelectionOwner(DesktopClients::Selection::Clipboard, QStringLiteral("xclip"),
                        {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                         QStringLiteral("clipboard"), QStringLiteral("-t"),
                         QStringLiteral("image/png"), QStringLiteral("-i")},
                        SmallPngPicture());
    // Only the offered type is checked; the picture itself is not read back.
    QVERIFY2(WaitUntil([&] { return clipboardTypes().contains(QStringLiteral("image/png")); }),
             "another program offers a picture on the clipboard");
}

void X11Desktop::setPrimarySelectionText(const QString& text) {
    startSelectionOwner(DesktopClients::Selection::Primary, QStringLiteral("xclip"),
                        {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                         QStringLiteral("primary"), QStringLiteral("-i")},
                        text.toUtf8());
    // The primary selection has an owner of its own, apart from the clipboard's, so it is polled
    // by its own name.
    QVERIFY2(WaitUntil([&] {
                 return QString::fromUtf8(ReadSelection(QStringLiteral("primary"))) == text;
             }),
             "the primary selection holds the text");
}

// The picker takes the pointer and the keyboard on a window of its own that lies off the screen,
// top-left of it; a person sees the crosshair.
bool X11Desktop::waitForPicker(bool underway, int milliseconds) const {
    // xwininfo prints a negative offset as "+-", so "1x1+-10+-10 " matches while "1x1+5+-10 " does
    // not: both must be negative. Any child of the root lying there counts as the picker, so no
    // other window may be put there during a pick.
    static const QRegularExpression offScreen(QStringLiteral(R"(\d+x\d+\+-\d+\+-\d+ )"));
    return WaitUntil(
        [underway] {
            // Comparing with underway lets the same poll wait for the picker to appear or to go
            // away.
            return offScreen
                       .match(QString::fromUtf8(
                           Run(QStringLiteral("xwininfo"),
                               {QStringLiteral("-root"), QStringLiteral("-children")})))
                       .hasMatch() == underway;
        },
        milliseconds);
}

bool X11Desktop::pickAt(qint64 window, QPoint at) {
    // A click sent before the picker holds the pointer would land in the window itself as an
    // ordinary one.
    if (!waitForPicker(true))
        return false;
    click(window, at);
    return true;
}

bool X11Desktop::giveUpPick(GiveUp how) {
    if (!waitForPicker(true))
        return false;
    if (how == GiveUp::Escape)
        key(QStringLiteral("Escape"));
    else
        Xdotool({QStringLiteral("click"), QString::number(ButtonNumber(Qt::RightButton))});
    // As a person sees the pointer come back, before going on.
    return waitForPicker(false);
}

bool X11Desktop::grabPointer() {
    // An earlier grab is given up first, as its connection would otherwise be lost when grabbing_
    // is overwritten.
    ungrabPointer();
    // The server ends a grab when the connection that made it closes, so this one stays open until
    // ungrabPointer().
    grabbing_ = XOpenDisplay(nullptr);
    if (!grabbing_)
        qFatal("no X display");
    // With owner_events False, button presses are reported to this connection alone, so other
    // programs do not see them. If another client already holds the pointer, the result is not
    // GrabSuccess.
    const int result = XGrabPointer(grabbing_, DefaultRootWindow(grabbing_), False, ButtonPressMask,
                                    GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
    XSync(grabbing_, False);
    if (result == GrabSuccess)
        return true;
    // This closes the connection too, so after a failed attempt grabbing_ is null again.
    ungrabPointer();
    return false;
}

void X11Desktop::ungrabPointer() {
    if (!grabbing_)
        return;
    XUngrabPointer(grabbing_, CurrentTime);
    XCloseDisplay(grabbing_);
    // Null marks that no grab is held, which makes a second call, such as the destructor's, do
    // nothing.
    grabbing_ = nullptr;
}

} // namespace plix::e2e

namespace plix::e2e {

X11Desktop::~X11Desktop() {
    ungrabPointer();
    if (clipboardManager_) {
        clipboardManager_->kill();
        // Waiting lets the killed process end before its QProcess is destroyed, which would
        // otherwise warn that it is still running.
        clipboardManager_->waitForFinished(2000);
    }
}

bool X11Desktop::startClipboardManager() {
    clipboardManager_ = std::make_unique<QProcess>();
    // Its error messages go straight to the test's own error output.
    clipboardManager_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    clipboardManager_->start(QStringLiteral("xclipboard"), {});
    if (!clipboardManager_->waitForStarted(5000))
        return false;
    // It keeps the clipboard once its window is up.
    return WaitUntil([] {
        // The search includes the quotes that xwininfo prints around names, so only a window's
        // whole name or class matches, and -tree also lists windows deeper than the root's
        // children.
        return Run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
            .contains("\"xclipboard\"");
    });
}

} // namespace plix::e2e
