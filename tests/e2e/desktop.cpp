/*
 * Drives one program on an X display from outside and reads back what it shows, mostly by running
 * short-lived command-line tools and parsing what they print. Run() starts such a tool, feeds it
 * input and returns its output, while WaitUntil polls around these calls because the program
 * reacts in its own time. Windows are passed around as plain numeric X ids, with 0 standing for no
 * window. A Desktop holds the started program and at most one picture-serving clipboard process,
 * and its destructor ends both. The close request is the one action sent through Xlib directly.
 */
#include "desktop.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include <sys/resource.h>

// Xlib's macros clash with Qt's names, so it comes last.
#include <X11/Xlib.h>

namespace plix::e2e {

// Does not look at the exit code: a tool that fails but ends in time just yields what it printed,
// which findWindows() relies on when a search matches nothing. The 5 s and 15 s limits are fixed
// and do not go through Scaled(), and passing either one aborts the whole test process through
// qFatal.
QByteArray Run(const QString& program, const QStringList& arguments, const QByteArray& input,
               const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted(5000))
        qFatal("could not start %s", qPrintable(program));
    if (!input.isEmpty())
        process.write(input);
    // Closed even when there was no input, so that a tool which reads its standard input to the
    // end sees that end and can finish.
    process.closeWriteChannel();
    if (!process.waitForFinished(15000))
        qFatal("%s %s did not finish", qPrintable(program), qPrintable(arguments.join(' ')));
    return process.readAllStandardOutput();
}

QImage WaitForSettledPicture(const std::function<QImage()>& take,
                             const std::function<bool(const QImage&)>& accept, int milliseconds) {
    // Both live outside the lambda, so they carry over from one poll to the next and the settled
    // picture can be returned afterwards. With pictures A, B, B the first two polls fail and the
    // third one succeeds, provided accept agrees.
    QImage previous, shot;
    const bool settled = WaitUntil(
        [&] {
            shot = take();
            // Two null pictures compare equal, so without the null check two failed grabs in a row
            // would count as settled. It also means that accept is only ever handed a picture with
            // content.
            const bool same = !shot.isNull() && shot == previous;
            previous = shot;
            return same && accept(shot);
        },
        milliseconds);
    return settled ? shot : QImage();
}

bool ShowsMoreThanOneColor(const QImage& picture) {
    // Reads the corner pixel first, so the picture must not be null or empty.
    // WaitForSettledPicture() guarantees that for its callers.
    const QRgb first = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != first)
                return true;
    return false;
}

QByteArray SmallPngPicture() {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    // The buffer writes straight into png, so the array holds the encoded file once save returns.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

void KeepForLooking(const QImage& picture, const QString& name) {
    if (const QString folder = qEnvironmentVariable("PLIX_SCREENSHOT_DIR"); !folder.isEmpty())
        picture.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

namespace {

// Decimal text, which the X tools called here accept as a window id.
QString WindowId(quint64 window) {
    return QString::number(window);
}

// xdotool takes POSIX extended expressions, in which "\\<" and "\\>" are word boundaries, so
// Qt's own escaping does not serve.
QString ExtendedRegexEscape(const QString& text) {
    // Puts a backslash before each character that has a meaning in an expression, so "a.b (1)"
    // becomes "a\.b \(1\)" and matches only itself.
    QString escaped;
    for (QChar c : text) {
        if (QStringView(u".[]()*+?{}|^$\\").contains(c))
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

// What another program gets from the clipboard. Unlike Run(), it gives up quietly: a reader
// polls it while the program is still taking the clipboard over.
QByteArray ReadClipboard(const QStringList& extra) {
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
                QStringList{QStringLiteral("-selection"), QStringLiteral("clipboard"),
                            QStringLiteral("-o")} +
                    extra);
    // The result is ignored on purpose: a reader that could not start or did not finish gives
    // whatever arrived, possibly nothing, and the polling caller tries again.
    xclip.waitForFinished(5000);
    return xclip.readAllStandardOutput();
}

} // namespace

std::unique_ptr<QProcess> StartProgram(const QProcessEnvironment& environment,
                                       const ProgramStart& how) {
    const QString path = qEnvironmentVariable("PLIX_BODY");
    if (path.isEmpty())
        qFatal("PLIX_BODY must name the program under test");
    auto program = std::make_unique<QProcess>();
    // ForwardedOutputChannel passes on standard output only, which leaves standard error readable
    // through the QProcess. ForwardedChannels passes on both.
    program->setProcessChannelMode(how.keepErrors ? QProcess::ForwardedOutputChannel
                                                  : QProcess::ForwardedChannels);
    program->setProcessEnvironment(environment);
    if (how.addressSpaceKiB != 0) {
        // Widened before multiplying, so the product is computed in rlim_t: 2048 KiB become
        // 2097152 bytes.
        const rlim_t bytes = rlim_t(how.addressSpaceKiB) * 1024;
        // Runs in the child between fork and exec, so the limit binds the program and not the
        // test. It captures by value because start() calls it after this block, and bytes with it,
        // has ended.
        program->setChildProcessModifier([bytes] {
            const rlimit limit{bytes, bytes};
            ::setrlimit(RLIMIT_AS, &limit);
        });
    }
    program->start(path, {});
    if (!program->waitForStarted(5000))
        qFatal("could not start %s", qPrintable(path));
    return program;
}

void Desktop::startProgram(const QProcessEnvironment& environment, const ProgramStart& how) {
    program_ = StartProgram(environment, how);
}

bool Desktop::programRunning() const {
    return program_ && program_->state() != QProcess::NotRunning;
}

// The state is checked first because waitForFinished gives false for a process that has already
// ended, which would read as a timeout. A program that was never started counts as exited.
bool Desktop::waitForProgramExit(int milliseconds) {
    return !program_ || program_->state() == QProcess::NotRunning ||
           program_->waitForFinished(Scaled(milliseconds));
}

QList<quint64> Desktop::findWindows(const QString& title) const {
    // Qt also keeps an unmapped leader window with the same title; only mapped ones count.
    const QString pattern = u'^' + ExtendedRegexEscape(title) + u'$';
    // The anchored pattern makes the search match whole titles; otherwise xdotool would also
    // report windows that merely contain the text.
    const QByteArray found =
        Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), pattern});
    QList<quint64> windows;
    // The output ends in a newline, so the last piece of the split is empty and has to be skipped.
    for (const QByteArray& id : found.split('\n'))
        if (!id.trimmed().isEmpty())
            windows << id.trimmed().toULongLong();
    return windows;
}

quint64 Desktop::findWindow(const QString& title) const {
    const QList<quint64> windows = findWindows(title);
    return windows.isEmpty() ? 0 : windows.first();
}

quint64 Desktop::waitForWindow(const QString& title, int milliseconds) const {
    quint64 window = 0;
    // The assignment inside the condition keeps the id that ended the wait. After a timeout the
    // last search has left 0 there.
    WaitUntil([&] { return (window = findWindow(title)) != 0; }, milliseconds);
    return window;
}

QRect Desktop::geometry(quint64 window) const {
    const QString info = QString::fromLocal8Bit(
        Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), WindowId(window)}));
    // Picks one number out of a line such as "Width: 640". The sign is allowed because a window
    // may lie partly off the screen's left or top edge. A label that is not found gives an empty
    // capture and so 0. The match is case-sensitive, which keeps "Border width" from being taken
    // for "Width".
    auto field = [&](const char* name) {
        const QRegularExpression re(QString::fromLatin1(name) + QStringLiteral(":\\s+(-?\\d+)"));
        return re.match(info).captured(1).toInt();
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
            field("Height")};
}

bool Desktop::isAbove(quint64 upper, quint64 lower) const {
    // xwininfo lists the root's children topmost first.
    const QString tree = QString::fromLocal8Bit(
        Run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")}));
    static const QRegularExpression id(QStringLiteral("^\\s+0x([0-9a-f]+)"),
                                       QRegularExpression::MultilineOption);
    QList<quint64> order;
    // The tree lists ids in hexadecimal, so 0x1a is stored as 26 and compares with the numeric ids
    // used elsewhere.
    for (auto it = id.globalMatch(tree); it.hasNext();)
        order << it.next().captured(1).toULongLong(nullptr, 16);
    // A smaller index means nearer the top. A window that is not a direct child of the root gets
    // -1, and the answer is then false whichever way round the two are given.
    const qsizetype u = order.indexOf(upper), l = order.indexOf(lower);
    return u >= 0 && l >= 0 && u < l;
}

void Desktop::raise(quint64 window) {
    Run(QStringLiteral("xdotool"), {QStringLiteral("windowraise"), WindowId(window)});
}

QString Desktop::title(quint64 window) const {
    // A property the window lacks prints no quoted value, so the expression fails to match and the
    // loop falls through to WM_NAME. With neither present the title is empty.
    for (const char* property : {"_NET_WM_NAME", "WM_NAME"}) {
        const QString line =
            QString::fromUtf8(Run(QStringLiteral("xprop"), {QStringLiteral("-id"), WindowId(window),
                                                            QString::fromLatin1(property)}));
        static const QRegularExpression value(QStringLiteral("= \"(.*)\"\\s*$"));
        const QRegularExpressionMatch match = value.match(line);
        if (match.hasMatch())
            return match.captured(1);
    }
    return {};
}

void Desktop::focus(quint64 window) {
    // With --sync xdotool returns only once the focus has changed, so keys sent next reach this
    // window.
    Run(QStringLiteral("xdotool"),
        {QStringLiteral("windowfocus"), QStringLiteral("--sync"), WindowId(window)});
}

void Desktop::click(quint64 window, QPoint at, int button) {
    // xdotool's click waits 100 ms after the click unless told otherwise.
    Run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("--window"), WindowId(window),
         QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
         QStringLiteral("--delay"), QStringLiteral("1"), QString::number(button)});
}

void Desktop::parkPointer() {
    const QStringList size =
        QString::fromLatin1(Run(QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")}))
            .split(u' ');
    // On a mismatch QCOMPARE records the failure and returns from here, before the list is
    // indexed.
    QCOMPARE(size.size(), 2);
    // Coordinates count from 0, so on a 1280 by 800 display the last pixel is 1279, 799.
    Run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QString::number(size[0].toInt() - 1),
         QString::number(size[1].trimmed().toInt() - 1)});
}

void Desktop::key(const QString& keys) {
    const QStringList command = {QStringLiteral("key"), QStringLiteral("--delay"),
                                 QStringLiteral("20")};
    // Each blank-separated name becomes an argument of its own: "End BackSpace" is sent as two key
    // presses in order, while "shift+Tab" stays one combination.
    Run(QStringLiteral("xdotool"), command + keys.split(u' ', Qt::SkipEmptyParts));
}

void Desktop::type(const QString& text) {
    // The "--" ends the options, so text that starts with a dash is typed and not parsed.
    Run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                    QStringLiteral("20"), QStringLiteral("--"), text});
}

void Desktop::closeByFrame(quint64 window) {
    // xdotool windowclose destroys the window outright; a close box asks the program instead,
    // with the WM_DELETE_WINDOW message that a window manager sends on its behalf.
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        qFatal("no X display");
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(window);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 makes the data an array of longs, the layout in which the protocol atom and the
    // timestamp are stored below.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the X server delivers the event to the client that created the
    // window.
    XSendEvent(display, static_cast<Window>(window), False, NoEventMask, &event);
    // Closing the connection also flushes the queued event to the server, so no separate flush is
    // needed.
    XCloseDisplay(display);
}

void Desktop::destroyWindow(quint64 window) {
    Run(QStringLiteral("xdotool"), {QStringLiteral("windowclose"), WindowId(window)});
}

QImage Desktop::grab(quint64 window) const {
    const QByteArray png =
        Run(QStringLiteral("import"),
            {QStringLiteral("-window"), WindowId(window), QStringLiteral("png:-")});
    // Output that is not a PNG, for example because the window has gone, decodes to a null
    // picture, which WaitForSettledPicture() treats as not yet settled.
    return QImage::fromData(png, "PNG");
}

bool Desktop::waitForPainted(quint64 window, int milliseconds) const {
    return !WaitForSettledPicture([&] { return grab(window); }, ShowsMoreThanOneColor, milliseconds)
                .isNull();
}

QColor Desktop::pixel(quint64 window, QPoint at) const {
    // Takes a fresh picture of the whole window for each call; the point counts from that
    // picture's top left corner.
    return grab(window).pixelColor(at);
}

QString Desktop::clipboardText() const {
    return QString::fromUtf8(ReadClipboard({}));
}

void Desktop::setClipboardText(const QString& text) {
    // A test that goes on without the text offered would read its own stale copy back.
    QVERIFY2(offerClipboardText(text), "another program offers the text on the clipboard");
}

bool Desktop::offerClipboardText(const QString& text) {
    stopClipboardOwners();
    // By default xclip moves to the background once it has read the text, so Run() returns while
    // the text is still being served.
    Run(QStringLiteral("xclip"),
        {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-i")},
        text.toUtf8());
    // Reads the text back as another program would, since ownership of the selection changes
    // asynchronously.
    return WaitUntil([&] { return clipboardText() == text; });
}

void Desktop::setPrimarySelectionText(const QString& text) {
    Run(QStringLiteral("xclip"),
        {QStringLiteral("-selection"), QStringLiteral("primary"), QStringLiteral("-i")},
        text.toUtf8());
    QVERIFY2(WaitUntil([&] {
                 return QString::fromUtf8(Run(QStringLiteral("xclip"),
                                              {QStringLiteral("-selection"),
                                               QStringLiteral("primary"), QStringLiteral("-o")})) ==
                        text;
             }),
             "the primary selection holds the text");
}

QStringList Desktop::clipboardTargets() const {
    return QString::fromUtf8(ReadClipboard({QStringLiteral("-t"), QStringLiteral("TARGETS")}))
        .split(u'\n', Qt::SkipEmptyParts);
}

void Desktop::offerPictureOnClipboard() {
    const QByteArray png = SmallPngPicture();
    // xclip stays behind to serve the selection until another program takes it over.
    clipboardOwner_ = std::make_unique<QProcess>();
    clipboardOwner_->start(QStringLiteral("xclip"),
                           {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                            QStringLiteral("-t"), QStringLiteral("image/png"),
                            QStringLiteral("-i")});
    clipboardOwner_->waitForStarted(5000);
    clipboardOwner_->write(png);
    // xclip reads its input to the end before it offers anything, so without this the wait below
    // would run out.
    clipboardOwner_->closeWriteChannel();
    QVERIFY2(
        WaitUntil([&] { return clipboardTargets().contains(QStringLiteral("image/png")); }, 5000),
        "another program offers a picture on the clipboard");
}

void Desktop::stopClipboardOwners() {
    if (clipboardOwner_) {
        clipboardOwner_->kill();
        // Waits for the killed process to end before the QProcess is destroyed. With no owner held
        // the method does nothing, so it may be called repeatedly.
        clipboardOwner_->waitForFinished(2000);
        clipboardOwner_.reset();
    }
}

Desktop::~Desktop() {
    stopClipboardOwners();
    if (programRunning()) {
        // Asks first, so that the program can shut down in its own way, and kills it only after 3
        // s without an exit. The last wait collects a killed process.
        program_->terminate();
        if (!program_->waitForFinished(3000))
            program_->kill();
        program_->waitForFinished(2000);
    }
}

} // namespace plix::e2e
