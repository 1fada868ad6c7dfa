#include "swaydesktop.h"

#include "e2etools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <cmath>

namespace plix::e2e {

namespace {

// wtype's arguments for xdotool-style key names: "ctrl+a" holds ctrl down around the a.
QStringList WtypeArguments(const QString& keys) {
    // Chords are separated by spaces and the last part of a chord is its key: "ctrl+a Delete"
    // becomes -M ctrl -k a -m ctrl -k Delete.
    QStringList arguments;
    for (const QString& chord : keys.split(u' ', Qt::SkipEmptyParts)) {
        QStringList parts = chord.split(u'+');
        const QString key = parts.takeLast();
        for (const QString& modifier : parts)
            arguments << QStringLiteral("-M") << modifier;
        arguments << QStringLiteral("-k") << key;
        for (const QString& modifier : parts)
            arguments << QStringLiteral("-m") << modifier;
    }
    return arguments;
}

// What a reader gets from a selection; empty while nothing is offered.
QByteArray ReadSelection(const QProcessEnvironment& environment, const QStringList& arguments) {
    // Run is not used here because wl-paste exits with an error when the selection is empty, which
    // the polling callers must be able to see as "nothing yet" rather than as the end of the test.
    QProcess paste;
    paste.setProcessEnvironment(environment);
    paste.start(QStringLiteral("wl-paste"), arguments);
    if (!paste.waitForFinished(5000) || paste.exitCode() != 0)
        return {};
    return paste.readAllStandardOutput();
}

// Sway counts buttons as X11 does, with the middle one second and the right one third. Any other
// button falls back to the left.
QString SeatButton(Qt::MouseButton button) {
    return button == Qt::MiddleButton  ? QStringLiteral("button2")
           : button == Qt::RightButton ? QStringLiteral("button3")
                                       : QStringLiteral("button1");
}

} // namespace

// Tests ask this before relying on something desktops differ in. A capability missing from the
// switch would be answered with no.
bool SwayDesktop::can(Capability capability) const {
    switch (capability) {
    case Capability::DriveFromOutside:
    case Capability::PrimarySelection:
    case Capability::SizeRequests:
    case Capability::AppIds:
    case Capability::PickFromScreen: // through the desktop portal
    case Capability::PortalPicks:
        return true;
    case Capability::StoredPlaces:  // sway places new windows itself
    case Capability::StackingOrder: // and raises and focuses the window a click lands on
    case Capability::DestroyWindows:
    case Capability::ClientTitleBars: // sway draws its own
    case Capability::PointerDrags:
    case Capability::ClipboardManager:
    case Capability::PointerGrabs: // no client may hold a Wayland seat's pointer
        return false;
    }
    return false;
}

bool SwayDesktop::start() {
    // Focus follows clicks, not the pointer, and a window that asks to be activated is, as on
    // GNOME and KDE (sway's own default only marks it urgent). Sway applies each change at once:
    // a click sent while a window that had just opened or closed was still waiting for the
    // program's answer went to no window, and the program never saw it, on a busy machine;
    // a person clicks what the screen has shown.
    if (!sway_.start(WaylandCompositor::kOutput * scale_, scale_,
                     {QStringLiteral("focus_follows_mouse no"),
                      QStringLiteral("focus_on_window_activation focus"),
                      QStringLiteral("default_floating_border normal")},
                     HeadlessSway::Changes::AtOnce))
        return false;

    const QString helper = qEnvironmentVariable("PLIX_VIRTUAL_INPUT");
    if (helper.isEmpty())
        qFatal("PLIX_VIRTUAL_INPUT must name the virtual input helper");
    input_ = std::make_unique<QProcess>();
    input_->setProcessEnvironment(clientEnvironment());
    input_->start(helper, {});
    if (!input_->waitForStarted(5000) ||
        !WaitUntil([&] { return input_->canReadLine() || input_->state() != QProcess::Running; }) ||
        input_->readLine().trimmed() != "ready") {
        qWarning("the seat got no pointer and keyboard: %s",
                 input_->readAllStandardError().constData());
        return false;
    }
    return true;
}

QProcessEnvironment SwayDesktop::clientEnvironment() const {
    QProcessEnvironment environment = sway_.clientEnvironment();
    if (portal_)
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), portal_->busAddress());
    return environment;
}

bool SwayDesktop::offerPicking() {
    auto portal = std::make_unique<DesktopPortal>(sway_.testFolder() + QStringLiteral("/portal"));
    if (!portal->start(clientEnvironment()))
        return false;
    portal_ = std::move(portal);
    return true;
}

bool SwayDesktop::pickAt(qint64 window, QPoint at) {
    // The portal is given a place on the screen, so the window's client origin is added to the
    // place inside it. Without a portal the answer is false.
    return portal_ && portal_->choose(find(window).client.topLeft() + at);
}

QByteArray SwayDesktop::sway(const QStringList& arguments) const {
    return Run(QStringLiteral("swaymsg"),
               QStringList{QStringLiteral("-s"), sway_.ipc()} + arguments, {}, clientEnvironment());
}

void SwayDesktop::swayCommand(const QString& command) const {
    // The "--" keeps swaymsg from reading parts of a command as its own options. Sway answers with
    // one result for each command in a comma-separated string, and a single refusal ends the test.
    const QJsonArray results =
        QJsonDocument::fromJson(sway({QStringLiteral("--"), command})).array();
    for (const QJsonValue result : results)
        if (!result.toObject().value(QLatin1String("success")).toBool())
            qFatal("sway refused \"%s\": %s", qPrintable(command),
                   QJsonDocument(result.toObject()).toJson().constData());
}

// The windows in sway's tree: every view, tiled or floating, on every workspace.
void SwayDesktop::CollectWindows(const QJsonObject& node, QList<Window>& windows) {
    // Only views carry these keys in sway's tree; outputs, workspaces and plain containers lack
    // them and are just walked through.
    if (node.contains(QLatin1String("app_id")) || node.contains(QLatin1String("shell"))) {
        const QJsonObject rect = node.value(QLatin1String("rect")).toObject();
        const QJsonObject inner = node.value(QLatin1String("window_rect")).toObject();
        const QJsonObject geometry = node.value(QLatin1String("geometry")).toObject();
        auto at = [](const QJsonObject& object, const char* key) {
            return object.value(QLatin1String(key)).toInt();
        };
        Window window;
        window.id = node.value(QLatin1String("id")).toInteger();
        window.title = node.value(QLatin1String("name")).toString();
        window.appId = node.value(QLatin1String("app_id")).toString();
        // The size is the client's own; sway may give the frame another, which leaves the client
        // drawn smaller inside it.
        window.client = QRect(at(rect, "x") + at(inner, "x"), at(rect, "y") + at(inner, "y"),
                              at(geometry, "width"), at(geometry, "height"));
        window.focused = node.value(QLatin1String("focused")).toBool();
        windows << window;
    }
    // Floating windows hang in a list of their own beside the tiled ones, so both lists are
    // followed at each level.
    for (const char* children : {"nodes", "floating_nodes"})
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
            CollectWindows(child.toObject(), windows);
}

QList<SwayDesktop::Window> SwayDesktop::windows() const {
    // Each call runs swaymsg again, so the list is a snapshot. That is what lets the waits below
    // poll through find() and windows() and see changes.
    QList<Window> found;
    CollectWindows(
        QJsonDocument::fromJson(sway({QStringLiteral("-t"), QStringLiteral("get_tree")})).object(),
        found);
    return found;
}

// A window that is gone gives a default Window, so callers that need a real one should have waited
// for it first.
SwayDesktop::Window SwayDesktop::find(qint64 id) const {
    for (const Window& window : windows())
        if (window.id == id)
            return window;
    return {};
}

QList<qint64> SwayDesktop::windowsTitled(const QString& title) const {
    QList<qint64> titled;
    for (const Window& window : windows())
        if (window.title == title)
            titled << window.id;
    return titled;
}

qint64 SwayDesktop::waitForWindow(const QString& title, int milliseconds) const {
    qint64 found = 0;
    WaitUntil(
        [&] {
            // The first window with the title decides. Its id is stored only once it has a size,
            // so found is still 0 when the time runs out on a window without one.
            for (const Window& window : windows())
                // A window is in the tree before it has its size; it counts once it has one.
                if (window.title == title)
                    return !window.client.isEmpty() && (found = window.id) != 0;
            return false;
        },
        milliseconds);
    return found;
}

bool SwayDesktop::waitForFocus(qint64 window, int milliseconds) const {
    // This is sway's view of the focus; the client may learn of it a little later.
    return WaitUntil([&] { return find(window).focused; }, milliseconds);
}

void SwayDesktop::focus(qint64 window) {
    swayCommand(QStringLiteral("[con_id=%1] focus").arg(window));
    waitForFocus(window);
}

void SwayDesktop::moveTo(qint64 window, QPoint topLeft) {
    // Sway moves the frame; the client area lies at a fixed offset inside it.
    swayCommand(QStringLiteral("[con_id=%1] move position %2 %3")
                    .arg(window)
                    .arg(topLeft.x())
                    .arg(topLeft.y()));
    // The first move serves to measure the offset. Asked for (40, 40) with the client found at
    // (42, 63), the offset is (2, 23), and a second move to (38, 17) brings the client to (40,
    // 40).
    const QPoint offset = find(window).client.topLeft() - topLeft;
    if (offset != QPoint())
        swayCommand(QStringLiteral("[con_id=%1] move position %2 %3")
                        .arg(window)
                        .arg(topLeft.x() - offset.x())
                        .arg(topLeft.y() - offset.y()));
    // Sway's tree has the window at its new place at once; a picture has it there once sway has
    // drawn its next frame.
    QVERIFY2(waitForPainted(window), "the moved window is seen at its new place");
}

void SwayDesktop::setAside(qint64 window, int slot) {
    static const QPoint kPlaces[] = {{40, 40}, {1100, 40}, {40, 600}};
    // A slot outside the table is clamped: -1 uses the first place and 7 the last.
    moveTo(window, kPlaces[qBound(0, slot, 2)]);
}

void SwayDesktop::closeByFrame(qint64 window) {
    // Sway's kill asks the window to close, as a close button does, so the program may still
    // answer in its own way.
    swayCommand(QStringLiteral("[con_id=%1] kill").arg(window));
}

// Returns once sway has accepted the command, without waiting for the client to take the size. A
// test has to poll for the result.
void SwayDesktop::requestSize(qint64 window, QSize size) {
    swayCommand(QStringLiteral("[con_id=%1] resize set %2 %3")
                    .arg(window)
                    .arg(size.width())
                    .arg(size.height()));
}

QImage SwayDesktop::grabScreen() const {
    // The final "-" sends the PNG to standard output, from where Run returns it. Data that cannot
    // be decoded gives a null picture.
    const QByteArray png = Run(QStringLiteral("grim"),
                               {QStringLiteral("-o"), QStringLiteral("HEADLESS-1"),
                                QStringLiteral("-t"), QStringLiteral("png"), QStringLiteral("-")},
                               {}, clientEnvironment());
    return QImage::fromData(png, "PNG");
}

QImage SwayDesktop::grab(qint64 window) const {
    const QRect client = find(window).client;
    // Position and size are rounded separately. At a scale of 1.5, x = 101 becomes 151.5 and then
    // 152, and a width of 601 becomes 901.5 and then 902.
    const QRect device(
        QPoint(int(std::lround(client.x() * scale_)), int(std::lround(client.y() * scale_))),
        QSize(int(std::lround(client.width() * scale_)),
              int(std::lround(client.height() * scale_))));
    return grabScreen().copy(device);
}

bool SwayDesktop::waitForPainted(qint64 window, int milliseconds) const {
    // One color alone means the window is not painted yet, so a picture must show more than one
    // and also be equal to the one taken before it.
    return !WaitForSettledPicture([&] { return grab(window); }, ShowsMoreThanOneColor, milliseconds)
                .isNull();
}

void SwayDesktop::click(qint64 window, QPoint at, Qt::MouseButton button) {
    // The window's place is read anew for each click, so a window that has moved since the last
    // one is still hit.
    const QPoint onOutput = find(window).client.topLeft() + at;
    const QString pressed = SeatButton(button);
    // The pointer is put back in a corner that no window covers, so that no hover highlight is
    // left on the pictures.
    swayCommand(QStringLiteral("seat - cursor set %1 %2, seat - cursor press %3, "
                               "seat - cursor release %3, seat - cursor set %4 %5")
                    .arg(onOutput.x())
                    .arg(onOutput.y())
                    .arg(pressed)
                    .arg(WaylandCompositor::kOutput.width() - 1)
                    .arg(WaylandCompositor::kOutput.height() - 1));
}

void SwayDesktop::key(const QString& keys) {
    Run(QStringLiteral("wtype"), WtypeArguments(keys), {}, clientEnvironment());
}

void SwayDesktop::type(const QString& text) {
    // The "--" lets a text that starts with a dash be typed instead of being read as an option.
    Run(QStringLiteral("wtype"), {QStringLiteral("--"), text}, {}, clientEnvironment());
}

// Takes a place on the screen, unlike click(), whose place is relative to a window's client area.
void SwayDesktop::pointerTo(QPoint onScreen) {
    swayCommand(QStringLiteral("seat - cursor set %1 %2").arg(onScreen.x()).arg(onScreen.y()));
}

// The button stays down until release(), so a test can move the pointer or take pictures in
// between.
void SwayDesktop::press() {
    swayCommand(QStringLiteral("seat - cursor press button1"));
}

void SwayDesktop::release() {
    swayCommand(QStringLiteral("seat - cursor release button1"));
}

void SwayDesktop::parkPointer() {
    pointerTo({WaylandCompositor::kOutput.width() - 1, WaylandCompositor::kOutput.height() - 1});
}

// Plays a list of gestures with as few processes as their order allows: neighbouring clicks and
// drags are joined into one sway command, and neighbouring keys into one wtype call. Two clicks, a
// key and another click make three calls.
void SwayDesktop::perform(qint64 window, const QList<Gesture>& gestures) {
    // Read once for the whole list, so the window must not move while the gestures run.
    const QPoint client = find(window).client.topLeft();
    QStringList pointer;
    QString keys;
    const auto at = [&](QPoint place) {
        const QPoint onOutput = client + place;
        return QStringLiteral("seat - cursor set %1 %2").arg(onOutput.x()).arg(onOutput.y());
    };
    // Each run goes out before one of the other kind, so that the order holds.
    const auto flushPointer = [&] {
        if (!pointer.isEmpty())
            swayCommand(pointer.join(QStringLiteral(", ")));
        pointer.clear();
    };
    const auto flushKeys = [&] {
        if (!keys.isEmpty())
            key(keys);
        keys.clear();
    };
    for (const Gesture& gesture : gestures) {
        if (gesture.kind == Gesture::Kind::Keys) {
            flushPointer();
            // The leading blank separates the chords; WtypeArguments skips the empty part it
            // leaves at the start.
            keys += u' ' + gesture.keys;
            continue;
        }
        flushKeys();
        pointer << at(gesture.at) << QStringLiteral("seat - cursor press button1");
        // A drag differs from a click just by this second pointer position between press and
        // release.
        if (gesture.kind == Gesture::Kind::Drag)
            pointer << at(gesture.to);
        pointer << QStringLiteral("seat - cursor release button1");
    }
    // At most one of the two still holds something here, as starting one kind flushes the other,
    // so the order of these calls does not matter.
    flushPointer();
    flushKeys();
    parkPointer();
}

QString SwayDesktop::clipboardText() const {
    // Without --no-newline, wl-paste would add a line end to the text, and comparisons with what
    // was copied would fail.
    return QString::fromUtf8(ReadSelection(clientEnvironment(), {QStringLiteral("--no-newline")}));
}

bool SwayDesktop::offerClipboardText(const QString& text) {
    // In the foreground, wl-copy stays this test's child until another client takes the
    // selection or the test stops it.
    startSelectionOwner(DesktopClients::Selection::Clipboard, QStringLiteral("wl-copy"),
                        {QStringLiteral("--foreground"), QStringLiteral("--"), text});
    // The new process needs a moment to take the selection over, so the text is read back until it
    // matches; false means that it did not in time.
    return WaitUntil([&] { return clipboardText() == text; });
}

QStringList SwayDesktop::clipboardTypes() const {
    return QString::fromUtf8(ReadSelection(clientEnvironment(), {QStringLiteral("--list-types")}))
        .split(u'\n', Qt::SkipEmptyParts);
}

void SwayDesktop::offerPictureOnClipboard() {
    // With no text among its arguments, wl-copy takes what it offers from standard input, which is
    // how the PNG bytes reach it.
    startSelectionOwner(
        DesktopClients::Selection::Clipboard, QStringLiteral("wl-copy"),
        {QStringLiteral("--foreground"), QStringLiteral("--type"), QStringLiteral("image/png")},
        SmallPngPicture());
    QVERIFY2(WaitUntil([&] { return clipboardTypes().contains(QStringLiteral("image/png")); }),
             "another program offers a picture on the clipboard");
}

void SwayDesktop::setPrimarySelectionText(const QString& text) {
    startSelectionOwner(
        DesktopClients::Selection::Primary, QStringLiteral("wl-copy"),
        {QStringLiteral("--primary"), QStringLiteral("--foreground"), QStringLiteral("--"), text});
    // Read back with --primary as well; otherwise the ordinary clipboard would be compared.
    QVERIFY2(WaitUntil([&] {
                 return QString::fromUtf8(ReadSelection(
                            clientEnvironment(),
                            {QStringLiteral("--primary"), QStringLiteral("--no-newline")})) == text;
             }),
             "the primary selection holds the text");
}

// Clients and portal go first, while the compositor they use is still there: compositor_ is a
// member and outlives this body. Closing the helper's input asks it to end, it is killed if it has
// not after 3 seconds, and the last wait collects the killed process.
SwayDesktop::~SwayDesktop() {
    stopClients();
    portal_.reset();
    if (input_) {
        input_->closeWriteChannel();
        if (!input_->waitForFinished(3000))
            input_->kill();
        input_->waitForFinished(2000);
    }
}

} // namespace plix::e2e
