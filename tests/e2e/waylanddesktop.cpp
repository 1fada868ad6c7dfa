#include "waylanddesktop.h"

#include "desktop.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

namespace plix::e2e {

namespace {

constexpr uid_t kUnprivileged = 65534; // nobody, in Debian's base-passwd

bool RunningAsRoot() {
    return geteuid() == 0;
}

// The windows in sway's tree: every view, tiled or floating, on every workspace.
void CollectWindows(const QJsonObject& node, QList<WaylandDesktop::Window>& windows) {
    if (node.contains(QLatin1String("app_id")) || node.contains(QLatin1String("shell"))) {
        const QJsonObject rect = node.value(QLatin1String("rect")).toObject();
        const QJsonObject inner = node.value(QLatin1String("window_rect")).toObject();
        const QJsonObject geometry = node.value(QLatin1String("geometry")).toObject();
        auto at = [](const QJsonObject& object, const char* key) {
            return object.value(QLatin1String(key)).toInt();
        };
        WaylandDesktop::Window window;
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
    for (const char* children : {"nodes", "floating_nodes"})
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
            CollectWindows(child.toObject(), windows);
}

// wtype's arguments for xdotool-style key names: "ctrl+a" holds ctrl down around the a.
QStringList WtypeArguments(const QString& keys) {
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

// What a reader gets from the clipboard; empty while nothing is offered.
QByteArray ReadClipboard(const QProcessEnvironment& environment, const QStringList& arguments) {
    QProcess paste;
    paste.setProcessEnvironment(environment);
    paste.start(QStringLiteral("wl-paste"), arguments);
    if (!paste.waitForFinished(5000) || paste.exitCode() != 0)
        return {};
    return paste.readAllStandardOutput();
}

} // namespace

QStringList GlImplementationsLoaded(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/%1/maps)").arg(pid)};
    static const QRegularExpression implementation(
        QStringLiteral("(libEGL_|_dri\\.so|libgallium|libLLVM|libgbm|libglapi|libGLESv|libGL\\.so|"
                       "plugin-wayland-egl|EglClientHwIntegration|libQt6OpenGL)"));
    QStringList loaded;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/'))).trimmed();
        const QString name = path.section(u'/', -1);
        if (line.contains('/') && implementation.match(name).hasMatch() && !loaded.contains(name))
            loaded << name;
    }
    return loaded;
}

WaylandDesktop::WaylandDesktop(Compositor compositor, double scale)
    : compositor_(compositor)
    , scale_(scale)
    , dir_(QDir::tempPath() + QStringLiteral("/plix-wayland-XXXXXX")) {}

bool WaylandDesktop::start() {
    if (!dir_.isValid()) {
        qWarning("no temporary folder");
        return false;
    }
    compositorDir_ = dir_.filePath(QStringLiteral("compositor"));
    clientDir_ = dir_.filePath(QStringLiteral("client"));
    for (const QString& folder : {compositorDir_, clientDir_}) {
        if (!QDir().mkpath(folder) || chmod(QFile::encodeName(folder).constData(), 0700) != 0) {
            qWarning("cannot make %s", qPrintable(folder));
            return false;
        }
    }
    if (RunningAsRoot()) {
        // The compositor's user must pass through the test's folder to reach its own.
        chmod(QFile::encodeName(dir_.path()).constData(), 0711);
        if (chown(QFile::encodeName(compositorDir_).constData(), kUnprivileged, kUnprivileged) !=
            0) {
            qWarning("cannot give %s to the compositor's user", qPrintable(compositorDir_));
            return false;
        }
    }
    return compositor_ == Compositor::Sway ? startSway() : startWeston();
}

QProcessEnvironment WaylandDesktop::compositorEnvironment() const {
    QProcessEnvironment environment;
    const QProcessEnvironment ours = QProcessEnvironment::systemEnvironment();
    // The session's marker lets the test's wrapper find anything left running.
    for (const char* kept : {"PATH", "LANG", "PLIX_TEST_SESSION"})
        if (ours.contains(QLatin1String(kept)))
            environment.insert(QLatin1String(kept), ours.value(QLatin1String(kept)));
    environment.insert(QStringLiteral("HOME"), compositorDir_);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), compositorDir_);
    return environment;
}

QString WaylandDesktop::writeCompositorFile(const QString& name, const QByteArray& text) const {
    const QString path = compositorDir_ + u'/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    file.close();
    if (RunningAsRoot() &&
        chown(QFile::encodeName(path).constData(), kUnprivileged, kUnprivileged) != 0)
        return {};
    return path;
}

bool WaylandDesktop::launchCompositor(QStringList command, const QProcessEnvironment& environment,
                                      const QStringList& readyFiles) {
    const QString name = command.first();
    const QString log = dir_.filePath(name + QStringLiteral(".log"));
    compositorProcess_ = std::make_unique<QProcess>();
    compositorProcess_->setProcessEnvironment(environment);
    compositorProcess_->setStandardOutputFile(log);
    compositorProcess_->setStandardErrorFile(log);
    if (RunningAsRoot())
        command =
            QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(kUnprivileged),
                        QStringLiteral("--regid=%1").arg(kUnprivileged),
                        QStringLiteral("--clear-groups"), QStringLiteral("--")} +
            command;
    compositorProcess_->start(command.takeFirst(), command);
    const bool ready = compositorProcess_->waitForStarted(5000) &&
                       WaitUntil(
                           [&] {
                               if (compositorProcess_->state() != QProcess::Running)
                                   return false;
                               for (const QString& file : readyFiles)
                                   if (!QFile::exists(file))
                                       return false;
                               return true;
                           },
                           10000);
    if (!ready) {
        QFile file(log);
        file.open(QIODevice::ReadOnly);
        qWarning("%s did not come up:\n%s", qPrintable(name), file.readAll().constData());
    }
    return ready;
}

bool WaylandDesktop::startSway() {
    const QSize mode = kOutput * scale_;
    // A desktop as people set one up, minus what a test cannot have: no X server, no bar. Focus
    // follows clicks, not the pointer, and a window that asks to be activated is, as on GNOME
    // and KDE (sway's own default only marks it urgent).
    const QString config = writeCompositorFile(
        QStringLiteral("config"), QStringLiteral("output HEADLESS-1 mode %1x%2 scale %3\n"
                                                 "xwayland disable\n"
                                                 "focus_follows_mouse no\n"
                                                 "focus_on_window_activation focus\n"
                                                 "default_floating_border normal\n")
                                      .arg(mode.width())
                                      .arg(mode.height())
                                      .arg(scale_)
                                      .toUtf8());
    if (config.isEmpty())
        return false;
    QProcessEnvironment environment = compositorEnvironment();
    environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    environment.insert(QStringLiteral("WLR_HEADLESS_OUTPUTS"), QStringLiteral("1"));
    environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    environment.insert(QStringLiteral("SWAYSOCK"), compositorDir_ + QStringLiteral("/ipc"));
    // Sway names its socket wayland-1, the first free name in its own runtime folder.
    socket_ = compositorDir_ + QStringLiteral("/wayland-1");
    if (!launchCompositor({QStringLiteral("sway"), QStringLiteral("-c"), config}, environment,
                          {socket_, compositorDir_ + QStringLiteral("/ipc")}))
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

bool WaylandDesktop::startWeston() {
    // A plain background, so that windows stand out on the pictures, and no animations: the
    // desktop's fade-in at start goes on for a while in steps too small for two pictures in a
    // row to tell apart, so a picture could settle while the desktop was still a shade dark.
    const QString config = writeCompositorFile(
        QStringLiteral("weston.ini"),
        "[core]\nidle-time=0\n"
        "[shell]\nbackground-image=\nbackground-color=0xff204060\npanel-position=none\n"
        "animation=none\nclose-animation=none\nstartup-animation=none\n"
        "focus-animation=none\n");
    if (config.isEmpty())
        return false;
    socket_ = compositorDir_ + QStringLiteral("/wayland-plix");
    // Only integer scales: weston's headless output knows no others. --debug lets the
    // screenshooter in.
    return launchCompositor(
        {QStringLiteral("weston"), QStringLiteral("--backend=headless-backend.so"),
         QStringLiteral("--use-pixman"), QStringLiteral("--socket=wayland-plix"),
         QStringLiteral("--width=%1").arg(kOutput.width() * int(scale_)),
         QStringLiteral("--height=%1").arg(kOutput.height() * int(scale_)),
         QStringLiteral("--scale=%1").arg(int(scale_)), QStringLiteral("--config=%1").arg(config),
         QStringLiteral("--idle-time=0"), QStringLiteral("--debug")},
        compositorEnvironment(), {socket_});
}

QProcessEnvironment WaylandDesktop::clientEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* x11 : {"DISPLAY", "XAUTHORITY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                            "QT_WAYLAND_DECORATION", "QT_WAYLAND_DISABLE_WINDOWDECORATION"})
        environment.remove(QLatin1String(x11));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socket_);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), clientDir_);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    if (compositor_ == Compositor::Sway)
        environment.insert(QStringLiteral("SWAYSOCK"), compositorDir_ + QStringLiteral("/ipc"));
    return environment;
}

void WaylandDesktop::startProgram(const QProcessEnvironment& extra, const ProgramStart& how) {
    QProcessEnvironment environment = clientEnvironment();
    for (const QString& name : extra.keys())
        environment.insert(name, extra.value(name));
    program_ = StartProgram(environment, how);
}

bool WaylandDesktop::programRunning() const {
    return program_ && program_->state() != QProcess::NotRunning;
}

bool WaylandDesktop::waitForProgramExit(int milliseconds) {
    return !program_ || program_->state() == QProcess::NotRunning ||
           program_->waitForFinished(Scaled(milliseconds));
}

QByteArray WaylandDesktop::sway(const QStringList& arguments) const {
    return Run(QStringLiteral("swaymsg"),
               QStringList{QStringLiteral("-s"), compositorDir_ + QStringLiteral("/ipc")} +
                   arguments,
               {}, clientEnvironment());
}

void WaylandDesktop::swayCommand(const QString& command) const {
    const QJsonArray results =
        QJsonDocument::fromJson(sway({QStringLiteral("--"), command})).array();
    for (const QJsonValue result : results)
        if (!result.toObject().value(QLatin1String("success")).toBool())
            qFatal("sway refused \"%s\": %s", qPrintable(command),
                   QJsonDocument(result.toObject()).toJson().constData());
}

QList<WaylandDesktop::Window> WaylandDesktop::windows() const {
    QList<Window> found;
    CollectWindows(
        QJsonDocument::fromJson(sway({QStringLiteral("-t"), QStringLiteral("get_tree")})).object(),
        found);
    return found;
}

QList<WaylandDesktop::Window> WaylandDesktop::windowsTitled(const QString& title) const {
    QList<Window> titled;
    for (const Window& window : windows())
        if (window.title == title)
            titled << window;
    return titled;
}

WaylandDesktop::Window WaylandDesktop::window(qint64 id) const {
    for (const Window& window : windows())
        if (window.id == id)
            return window;
    return {};
}

WaylandDesktop::Window WaylandDesktop::waitForWindow(const QString& title, int milliseconds) const {
    Window found;
    WaitUntil(
        [&] {
            const QList<Window> titled = windowsTitled(title);
            // A window is in the tree before it has its size; it counts once it has one.
            if (titled.isEmpty() || titled.first().client.isEmpty())
                return false;
            found = titled.first();
            return true;
        },
        milliseconds);
    return found;
}

bool WaylandDesktop::waitForFocus(qint64 id, int milliseconds) const {
    return WaitUntil([&] { return window(id).focused; }, milliseconds);
}

void WaylandDesktop::focus(qint64 id) {
    swayCommand(QStringLiteral("[con_id=%1] focus").arg(id));
    waitForFocus(id);
}

void WaylandDesktop::moveClientTo(qint64 id, QPoint topLeft) {
    // Sway moves the frame; the client area lies at a fixed offset inside it.
    swayCommand(QStringLiteral("[con_id=%1] move position %2 %3")
                    .arg(id)
                    .arg(topLeft.x())
                    .arg(topLeft.y()));
    const Window moved = window(id);
    const QPoint offset = moved.client.topLeft() - topLeft;
    if (offset != QPoint())
        swayCommand(QStringLiteral("[con_id=%1] move position %2 %3")
                        .arg(id)
                        .arg(topLeft.x() - offset.x())
                        .arg(topLeft.y() - offset.y()));
    // Sway's tree has the window at its new place at once; the screen and the pointer have it
    // there only once sway has applied the move, which waits behind any change a slow client
    // has yet to answer. A click sent before then lands where the window was.
    QVERIFY2(waitForPainted(id), "the moved window is seen at its new place");
}

void WaylandDesktop::click(qint64 id, QPoint at) {
    const QPoint onOutput = window(id).client.topLeft() + at;
    // The pointer is put back in a corner that no window covers, so that no hover highlight is
    // left on the pictures.
    swayCommand(QStringLiteral("seat - cursor set %1 %2, seat - cursor press button1, "
                               "seat - cursor release button1, seat - cursor set %3 %4")
                    .arg(onOutput.x())
                    .arg(onOutput.y())
                    .arg(kOutput.width() - 1)
                    .arg(kOutput.height() - 1));
}

void WaylandDesktop::key(const QString& keys) {
    Run(QStringLiteral("wtype"), WtypeArguments(keys), {}, clientEnvironment());
}

void WaylandDesktop::type(const QString& text) {
    Run(QStringLiteral("wtype"), {QStringLiteral("--"), text}, {}, clientEnvironment());
}

void WaylandDesktop::closeByFrame(qint64 id) {
    swayCommand(QStringLiteral("[con_id=%1] kill").arg(id));
}

QImage WaylandDesktop::grabOutput() const {
    const QByteArray png = Run(QStringLiteral("grim"),
                               {QStringLiteral("-o"), QStringLiteral("HEADLESS-1"),
                                QStringLiteral("-t"), QStringLiteral("png"), QStringLiteral("-")},
                               {}, clientEnvironment());
    return QImage::fromData(png, "PNG");
}

QImage WaylandDesktop::grab(qint64 id) const {
    const QRect client = window(id).client;
    const QRect device(
        QPoint(int(std::lround(client.x() * scale_)), int(std::lround(client.y() * scale_))),
        QSize(int(std::lround(client.width() * scale_)),
              int(std::lround(client.height() * scale_))));
    return grabOutput().copy(device);
}

bool WaylandDesktop::waitForPainted(qint64 id, int milliseconds) const {
    return !WaitForSettledPicture([&] { return grab(id); }, ShowsMoreThanOneColor, milliseconds)
                .isNull();
}

QString WaylandDesktop::clipboardText() const {
    return QString::fromUtf8(ReadClipboard(clientEnvironment(), {QStringLiteral("--no-newline")}));
}

void WaylandDesktop::setClipboardText(const QString& text) {
    stopClipboardOwners();
    // wl-copy serves the selection until another client takes it; in the foreground it stays
    // this test's child, to be ended with it.
    clipboardOwner_ = std::make_unique<QProcess>();
    clipboardOwner_->setProcessEnvironment(clientEnvironment());
    clipboardOwner_->start(QStringLiteral("wl-copy"),
                           {QStringLiteral("--foreground"), QStringLiteral("--"), text});
    clipboardOwner_->waitForStarted(5000);
    // A test that goes on without the text offered would read its own stale copy back.
    QVERIFY2(WaitUntil([&] { return clipboardText() == text; }),
             "another program offers the text on the clipboard");
}

QStringList WaylandDesktop::clipboardTypes() const {
    return QString::fromUtf8(ReadClipboard(clientEnvironment(), {QStringLiteral("--list-types")}))
        .split(u'\n', Qt::SkipEmptyParts);
}

void WaylandDesktop::offerPictureOnClipboard() {
    stopClipboardOwners();
    const QByteArray png = SmallPngPicture();
    clipboardOwner_ = std::make_unique<QProcess>();
    clipboardOwner_->setProcessEnvironment(clientEnvironment());
    clipboardOwner_->start(
        QStringLiteral("wl-copy"),
        {QStringLiteral("--foreground"), QStringLiteral("--type"), QStringLiteral("image/png")});
    clipboardOwner_->waitForStarted(5000);
    clipboardOwner_->write(png);
    clipboardOwner_->closeWriteChannel();
    QVERIFY2(WaitUntil([&] { return clipboardTypes().contains(QStringLiteral("image/png")); }),
             "another program offers a picture on the clipboard");
}

void WaylandDesktop::stopClipboardOwners() {
    if (clipboardOwner_) {
        clipboardOwner_->kill();
        clipboardOwner_->waitForFinished(2000);
        clipboardOwner_.reset();
    }
}

QImage WaylandDesktop::screenshot() const {
    // The screenshooter writes its picture into its working folder, under a name of its own.
    QTemporaryDir shots(dir_.filePath(QStringLiteral("shot-XXXXXX")));
    QProcess shooter;
    shooter.setProcessEnvironment(clientEnvironment());
    shooter.setWorkingDirectory(shots.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0)
        qFatal("weston-screenshooter failed: %s", shooter.readAllStandardError().constData());
    const QStringList pictures = QDir(shots.path()).entryList({QStringLiteral("*.png")});
    if (pictures.isEmpty())
        qFatal("weston-screenshooter wrote no picture");
    return QImage(shots.filePath(pictures.first()));
}

WaylandDesktop::~WaylandDesktop() {
    stopClipboardOwners();
    if (programRunning()) {
        program_->terminate();
        if (!program_->waitForFinished(3000))
            program_->kill();
        program_->waitForFinished(2000);
    }
    if (input_) {
        input_->closeWriteChannel();
        if (!input_->waitForFinished(3000))
            input_->kill();
        input_->waitForFinished(2000);
    }
    if (compositorProcess_ && compositorProcess_->state() != QProcess::NotRunning) {
        compositorProcess_->terminate();
        if (!compositorProcess_->waitForFinished(5000))
            compositorProcess_->kill();
        compositorProcess_->waitForFinished(2000);
    }
}

} // namespace plix::e2e
