/*
 * Chooses the desktop back-end, brings the program up on it, and supplies base behavior for what a
 * back-end leaves out. A start builds the environment, hands it to the shared client runner, then
 * waits in stages until the main window takes input, calling the back-end's own window functions.
 * Those functions end the process here unless overridden, so a back-end must override what its
 * can() promises, and a test must ask can() before it calls them.
 */
#include "desktopdriver.h"

#include "e2etools.h"
#include "mainwindowsteps.h"
#include "programfacts.h"
#include "swaydesktop.h"
#include "westondesktop.h"
#include "x11desktop.h"

#include <QTest>

namespace plix::e2e {

namespace {

// The compositor's output scale, a real number such as 1, 1.5 or 2; read here alone, so that
// every suite and back-end agrees on it.
double WaylandScale() {
    bool ok = false;
    // The default stands in only where the variable is unset. "1.5" passes, while "0", "-1" or
    // "2x" ends the run rather than falling back to 1.
    const double scale =
        qEnvironmentVariable("PLIX_WAYLAND_SCALE", QStringLiteral("1")).toDouble(&ok);
    if (!ok || scale <= 0)
        qFatal("PLIX_WAYLAND_SCALE must be a positive number");
    return scale;
}

// Whether the main window's client area shows the keyboard focus on the background group's red
// slider: the program draws the mark only on the focused control, and the green slider beside
// it, at the same value in a fresh start, is drawn alike but for the mark. The picture is in
// device pixels, at whatever scale the program is drawn.
bool ShowsFocusOnFirstSlider(const QImage& client) {
    const double scale = double(client.width()) / kMainPlace.width();
    const auto part = [&](QRect logical) {
        // Position and size are rounded apart, so that two sliders of equal logical size give cuts
        // of equal size wherever they lie. At scale 1.5, a width of 101 becomes 152 for both;
        // rounding the right edges instead could make them differ by a pixel.
        const QRect device(
            QPoint(qRound(logical.x() * scale), qRound(logical.y() * scale)),
            QSize(qRound(logical.width() * scale), qRound(logical.height() * scale)));
        return client.copy(device);
    };
    const QImage red = part(SliderPlace(0, 0));
    const QImage green = part(SliderPlace(0, 1));
    // Pictures of different sizes also compare as unequal, so the sizes are checked first: only a
    // difference in the pixels counts as the focus mark.
    return !red.isNull() && red.size() == green.size() && red != green;
}

} // namespace

// The names are matched exactly. The scale is read only for the two Wayland desktops, so a bad
// value does not stop an X11 run.
std::unique_ptr<DesktopDriver> DesktopDriver::FromEnvironment() {
    const QString desktop = qEnvironmentVariable("PLIX_E2E_DESKTOP", QStringLiteral("x11"));
    if (desktop == QLatin1String("x11"))
        return std::make_unique<X11Desktop>();
    if (desktop == QLatin1String("sway"))
        return std::make_unique<SwayDesktop>(WaylandScale());
    if (desktop == QLatin1String("weston"))
        return std::make_unique<WestonDesktop>(WaylandScale());
    qFatal("PLIX_E2E_DESKTOP must be x11, sway or weston, not %s", qPrintable(desktop));
}

void DesktopDriver::launchProgram(const QProcessEnvironment& extra, const ProgramStart& how) {
    QProcessEnvironment environment = clientEnvironment();
    // A variable given here replaces the desktop's own of the same name, but none can be taken
    // away; startProgramIn() is for that.
    for (const QString& variable : extra.keys())
        environment.insert(variable, extra.value(variable));
    clients_.startProgram(environment, how);
}

qint64 DesktopDriver::startProgram(const QProcessEnvironment& extra, const ProgramStart& how) {
    launchProgram(extra, how);
    return waitForMainWindowInput(how.title.isEmpty() ? kMainTitle : how.title);
}

qint64 DesktopDriver::startProgramIn(const QProcessEnvironment& environment,
                                     const ProgramStart& how) {
    launchProgramIn(environment, how);
    return waitForMainWindowInput(how.title.isEmpty() ? kMainTitle : how.title);
}

// Gives 0 both where the desktop cannot be driven and where a stage runs out of time; only the
// second logs a warning, and neither fails the test by itself. Each stage has its own time limit,
// so a failing start can take the sum of several.
qint64 DesktopDriver::waitForMainWindowInput(const QString& title) {
    if (!can(Capability::DriveFromOutside))
        return 0;
    const auto fail = [&](const char* what) {
        // Said, not failed: the test fails where it needs the window.
        qWarning("the main window \"%s\" %s", qPrintable(title), what);
        return qint64(0);
    };
    const qint64 window = waitForWindow(title);
    if (!window)
        return fail("never appears");
    if (!waitForPainted(window) || !waitForInput(window))
        return fail("is never painted");
    focus(window);
    if (!waitForFocus(window))
        return fail("never gets the keyboard");
    // The desktop may report the focus before the program has drawn it, so the picture has the
    // last word. This relies on a fresh start, with the focus on the first slider and both sliders
    // at the same value.
    if (WaitForSettledPicture([&] { return grab(window); }, ShowsFocusOnFirstSlider, 10000)
            .isNull())
        return fail("never shows the focus on its first slider");
    return window;
}

// QVERIFY2 records the failure and by default returns from this function only, so the caller still
// runs on.
void DesktopDriver::setClipboardText(const QString& text) {
    // A test that goes on without the text offered would read its own stale copy back.
    QVERIFY2(offerClipboardText(text), "another program offers the text on the clipboard");
}

void DesktopDriver::perform(qint64 window, const QList<Gesture>& gestures) {
    // Read once for the whole run, so no gesture may move the window before a later drag. With the
    // client area at (100, 50), a drag from (10, 20) to (60, 20) presses at (110, 70) and lets go
    // at (160, 70).
    const QPoint client = placeOnScreen(window).topLeft();
    for (const Gesture& gesture : gestures) {
        switch (gesture.kind) {
        case Gesture::Kind::Click:
            click(window, gesture.at);
            break;
        case Gesture::Kind::Drag:
            pointerTo(client + gesture.at);
            press();
            pointerTo(client + gesture.to);
            release();
            break;
        case Gesture::Kind::Keys:
            // Keys name no window: they go wherever the keyboard focus is, which the caller or an
            // earlier click must have settled.
            key(gesture.keys);
            break;
        }
    }
}

// The size is unused because the whole screen is given. A back-end that cannot find windows by
// title must override this as well, since the default waitForWindow() ends the run.
QImage DesktopDriver::pictureOfWindow(const QString& title, QSize) const {
    const qint64 window = waitForWindow(title);
    return window && waitForPainted(window) ? grabScreen() : QImage();
}

// Ends the whole test process, not just the current test function. As it does not return, the
// defaults below need no return value.
void DesktopDriver::cannot(const char* what) const {
    qFatal("%s cannot %s; the test must ask can() first", qPrintable(name()), what);
}

// Only the desktops that let other programs see and drive windows override these.
qint64 DesktopDriver::waitForWindow(const QString&, int) const {
    cannot("show its windows to other programs");
}
QList<qint64> DesktopDriver::windowsTitled(const QString&) const {
    cannot("show its windows to other programs");
}
QString DesktopDriver::title(qint64) const {
    cannot("show its windows to other programs");
}
QSize DesktopDriver::clientSize(qint64) const {
    cannot("show its windows to other programs");
}
QRect DesktopDriver::placeOnScreen(qint64) const {
    cannot("show its windows to other programs");
}
bool DesktopDriver::waitForFocus(qint64, int) const {
    cannot("show its windows to other programs");
}
void DesktopDriver::focus(qint64) {
    cannot("focus a window from outside");
}
void DesktopDriver::raise(qint64) {
    cannot("raise a window from outside");
}
bool DesktopDriver::isAbove(qint64, qint64) const {
    cannot("show its windows to other programs");
}
void DesktopDriver::moveTo(qint64, QPoint) {
    cannot("move a window from outside");
}
void DesktopDriver::setAside(qint64, int) {
    cannot("move a window from outside");
}
void DesktopDriver::closeByFrame(qint64) {
    cannot("close a window from outside");
}
QImage DesktopDriver::grab(qint64) const {
    cannot("show its windows to other programs");
}
// The default waitForInput() calls this too, so one override serves both waits.
bool DesktopDriver::waitForPainted(qint64, int) const {
    cannot("show its windows to other programs");
}
void DesktopDriver::click(qint64, QPoint, Qt::MouseButton) {
    cannot("take input from outside");
}
void DesktopDriver::key(const QString&) {
    cannot("take input from outside");
}
void DesktopDriver::type(const QString&) {
    cannot("take input from outside");
}
// The default perform() builds a drag from this, press() and release(), so a back-end that keeps
// it needs all three.
void DesktopDriver::pointerTo(QPoint) {
    cannot("take input from outside");
}
void DesktopDriver::press() {
    cannot("take input from outside");
}
void DesktopDriver::release() {
    cannot("take input from outside");
}
void DesktopDriver::parkPointer() {
    cannot("take input from outside");
}
QString DesktopDriver::clipboardText() const {
    cannot("share its clipboard with other programs");
}
// setClipboardText() goes through this, so overriding it is enough for both.
bool DesktopDriver::offerClipboardText(const QString&) {
    cannot("share its clipboard with other programs");
}
QStringList DesktopDriver::clipboardTypes() const {
    cannot("share its clipboard with other programs");
}
void DesktopDriver::offerPictureOnClipboard() {
    cannot("share its clipboard with other programs");
}
bool DesktopDriver::startClipboardManager() {
    cannot("run a clipboard manager");
}
void DesktopDriver::setPrimarySelectionText(const QString&) {
    cannot("keep a primary selection");
}
void DesktopDriver::destroyWindow(qint64) {
    cannot("destroy a window from outside");
}
void DesktopDriver::requestSize(qint64, QSize) {
    cannot("ask a window for a size");
}
QString DesktopDriver::appId(qint64) const {
    cannot("tell a window's application id");
}

// The default offerPicking() reports success without doing anything, so a back-end that claims
// PickFromScreen still has to supply the picking functions here.
bool DesktopDriver::pickAt(qint64, QPoint) {
    cannot("pick a color off the screen");
}
bool DesktopDriver::giveUpPick(GiveUp) {
    cannot("pick a color off the screen");
}
bool DesktopDriver::waitForPickUnderway(int) {
    cannot("pick a color off the screen");
}
// An override's false tells that the pointer was not obtained; a desktop without the capability
// ends the run instead.
bool DesktopDriver::grabPointer() {
    cannot("let another program hold the pointer");
}
void DesktopDriver::ungrabPointer() {
    cannot("let another program hold the pointer");
}
int DesktopDriver::picksStarted() const {
    cannot("pick through a desktop portal");
}

} // namespace plix::e2e
