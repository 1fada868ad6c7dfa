/*
 * Runs a private session bus with PipeWire, the portal and its backends on it, and plays the
 * person who picks a point. start() writes the configuration, then launches each program only once
 * what it depends on is there. After that the test and the point chooser talk through files in one
 * folder: the lines of "started" count the picks, and "answer" carries one reply at a time, gone
 * once it is taken. The count of answers given tells which pick the next reply is for, so replies
 * go out in the order of the picks.
 */
#include "desktopportal.h"

#include "e2etools.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace plix::e2e {

namespace {

const QString kLibexec = QStringLiteral("/usr/libexec/");

// A session bus as desktops configure theirs, less the services it would start on demand.
QByteArray BusConfiguration(const QString& socket) {
    // The policy is what lets the portal and its backends own their names on this bus. The socket
    // is a file in the portal's folder, so that folder's path must be short: Linux allows a socket
    // path about 108 bytes.
    return QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus "
                          "Configuration 1.0//EN\"\n"
                          " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                          "<busconfig>\n"
                          "  <type>session</type>\n"
                          "  <listen>unix:path=%1</listen>\n"
                          "  <auth>EXTERNAL</auth>\n"
                          "  <policy context=\"default\">\n"
                          "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                          "    <allow eavesdrop=\"true\"/>\n"
                          "    <allow own=\"*\"/>\n"
                          "  </policy>\n"
                          "</busconfig>\n")
        .arg(socket)
        .toUtf8();
}

// Which backend answers what, for portals that read it from a file (1.17 and later) rather than
// from the backends' own UseIn.
const QByteArray kPortalsConfiguration = "[preferred]\n"
                                         "default=gtk\n"
                                         "org.freedesktop.impl.portal.Screenshot=wlr\n"
                                         "org.freedesktop.impl.portal.ScreenCast=wlr\n";

// PipeWire with what a client of its needs and nothing of the machine's: no realtime module,
// which would ask the system's RTKit for priorities, no session manager, no devices.
const QByteArray kPipeWireConfiguration =
    "context.properties = { core.daemon = true core.name = pipewire-0 }\n"
    "context.spa-libs = { support.* = support/libspa-support }\n"
    "context.modules = [\n"
    "    { name = libpipewire-module-protocol-native }\n"
    "    { name = libpipewire-module-client-node }\n"
    "    { name = libpipewire-module-adapter }\n"
    "    { name = libpipewire-module-metadata }\n"
    "]\n";

bool WriteFile(const QString& path, const QByteArray& text) {
    // Makes the parent folders too and replaces what the file held. The file is closed on return,
    // so answer() can rename it straight after.
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(text) == text.size();
}

} // namespace

QString DesktopPortal::WhyPicksFail(double outputScale) {
    // At scale 1 the answer needs no look at the installed package.
    if (outputScale == 1)
        return {};
    const QString installed =
        QString::fromUtf8(Run(QStringLiteral("dpkg-query"),
                              {QStringLiteral("--showformat=${Version}"), QStringLiteral("--show"),
                               QStringLiteral("xdg-desktop-portal-wlr")}));
    // dpkg exits with 0 when the comparison holds: 0.7.1 is lower than 0.8.0, so the reason is
    // given, while 0.8.0 itself exits with 1 and gives none. When dpkg cannot be run or does not
    // finish, picks are expected to work.
    QProcess compare;
    compare.start(QStringLiteral("dpkg"), {QStringLiteral("--compare-versions"), installed,
                                           QStringLiteral("lt"), QStringLiteral("0.8.0")});
    if (!compare.waitForFinished(10000) || compare.exitCode() != 0)
        return {};
    return QStringLiteral("xdg-desktop-portal-wlr %1 refuses every pick on a scaled output: grim "
                          "gives it more than one pixel for the point (fixed in 0.8.0)")
        .arg(installed);
}

DesktopPortal::DesktopPortal(const QString& folder)
    : folder_(folder)
    , chooser_(folder + QStringLiteral("/chooser")) {}

QProcess* DesktopPortal::launch(const QString& program, const QStringList& arguments,
                                const QProcessEnvironment& environment, bool readOutput) {
    // The process joins processes_ only once it has started, and that list owns it. The pointer
    // given back is borrowed: it stays good as the list grows, until the portal is destroyed.
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    const QString log = folder_ + u'/' + QFileInfo(program).fileName() + QStringLiteral(".log");
    // Output sent to a file can no longer be read through QProcess, and start() needs the bus's
    // first line.
    if (!readOutput)
        process->setStandardOutputFile(log);
    process->setStandardErrorFile(log);
    process->start(program, arguments);
    // This tells only that the program is running, not that it is ready, so start() goes on to
    // wait for a line, a socket or a bus name.
    if (!process->waitForStarted(5000)) {
        qWarning("%s did not start: %s", qPrintable(program), qPrintable(process->errorString()));
        return nullptr;
    }
    processes_.push_back(std::move(process));
    return processes_.back().get();
}

bool DesktopPortal::waitForBusName(const QString& name) const {
    // The connection has a name of its own, apart from the test's default bus, and is dropped by
    // that name below so that each call connects afresh. It must be connected before interface()
    // is used, which is null otherwise.
    QDBusConnection bus = QDBusConnection::connectToBus(address_, QStringLiteral("plix-portal"));
    const bool there = bus.isConnected() &&
                       WaitUntil([&] { return bus.interface()->isServiceRegistered(name); }, 15000);
    QDBusConnection::disconnectFromBus(QStringLiteral("plix-portal"));
    if (!there)
        qWarning("%s never came on the portal's bus:\n%s", qPrintable(name), qPrintable(logs()));
    return there;
}

bool DesktopPortal::start(const QProcessEnvironment& desktopClient) {
    const QString chooser = qEnvironmentVariable("PLIX_POINT_CHOOSER");
    // A run set up without the chooser ends here; the troubles further down give a warning and
    // false.
    if (chooser.isEmpty())
        qFatal("PLIX_POINT_CHOOSER must name the point chooser that stands in for slurp");
    for (const QString& program : {kLibexec + QStringLiteral("xdg-desktop-portal"),
                                   kLibexec + QStringLiteral("xdg-desktop-portal-wlr"),
                                   kLibexec + QStringLiteral("xdg-desktop-portal-gtk")}) {
        // Looked for before anything is written or launched, so a machine without them leaves
        // nothing behind.
        if (!QFileInfo(program).isExecutable()) {
            qWarning("%s is not installed", qPrintable(program));
            return false;
        }
    }
    const QString bin = folder_ + QStringLiteral("/bin");
    const QString config = folder_ + QStringLiteral("/bus.conf");
    // The chooser is linked under the name slurp, which the wlroots backend looks up on PATH.
    // QFile::link() fails where the link already exists, so each start needs a fresh folder.
    if (!QDir().mkpath(chooser_) || !QDir().mkpath(bin) ||
        !QFile::link(chooser, bin + QStringLiteral("/slurp")) ||
        !WriteFile(config, BusConfiguration(folder_ + QStringLiteral("/bus"))) ||
        !WriteFile(folder_ + QStringLiteral("/config/xdg-desktop-portal/sway-portals.conf"),
                   kPortalsConfiguration) ||
        !WriteFile(folder_ + QStringLiteral("/pipewire.conf"), kPipeWireConfiguration)) {
        qWarning("cannot prepare the portal's folder %s", qPrintable(folder_));
        return false;
    }

    // With --nofork the bus stays this process's child, so the destructor can stop it. It runs in
    // the desktop's plain environment, since the address the others need is not known until it
    // prints it.
    QProcess* bus = launch(QStringLiteral("dbus-daemon"),
                           {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                            QStringLiteral("--print-address=1")},
                           desktopClient, true);
    // Ends early if the bus exits, rather than waiting out the ten seconds; the address is then
    // empty unless it had printed one, and the check below reports it.
    if (!bus || !WaitUntil([&] { return bus->canReadLine() || bus->state() != QProcess::Running; },
                           10000)) {
        qWarning("the portal's bus did not start");
        return false;
    }
    address_ = QString::fromUtf8(bus->readLine().trimmed());
    if (address_.isEmpty()) {
        qWarning("the portal's bus gave no address:\n%s", qPrintable(logs()));
        return false;
    }

    QProcessEnvironment environment = desktopClient;
    environment.remove(QStringLiteral("DISPLAY"));
    // From here on the programs share this environment, which points them at the private bus
    // rather than at any bus the test was started on.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
    // The portal takes the name of its configuration file from this, in lower case: "sway" leads
    // it to sway-portals.conf, under the XDG_CONFIG_HOME set below.
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("sway"));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_ + QStringLiteral("/config"));
    environment.insert(QStringLiteral("PATH"),
                       bin + u':' + environment.value(QStringLiteral("PATH")));
    // The same folder that picksStarted() and answer() use; a different one would leave both sides
    // waiting.
    environment.insert(QStringLiteral("PLIX_POINT_CHOOSER_DIR"), chooser_);
    // The GTK backend draws its dialogs on the compositor, keeps its settings in memory and
    // looks for no accessibility bus, which this bus does not start.
    environment.insert(QStringLiteral("GDK_BACKEND"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));

    // PipeWire's socket in the clients' runtime folder, whatever the test's environment says.
    environment.remove(QStringLiteral("PIPEWIRE_REMOTE"));
    environment.remove(QStringLiteral("PIPEWIRE_RUNTIME_DIR"));
    // The file name must match core.name in kPipeWireConfiguration. Its appearing is the sign that
    // PipeWire takes clients, which the wlroots backend needs when it starts.
    const QString pipewireSocket =
        environment.value(QStringLiteral("XDG_RUNTIME_DIR")) + QStringLiteral("/pipewire-0");
    if (!launch(QStringLiteral("pipewire"),
                {QStringLiteral("-c"), folder_ + QStringLiteral("/pipewire.conf")}, environment) ||
        !WaitUntil([&] { return QFile::exists(pipewireSocket); }, 10000)) {
        qWarning("PipeWire did not start:\n%s", qPrintable(logs()));
        return false;
    }
    // The backends first: the portal looks for them once, as it starts.
    if (!launch(kLibexec + QStringLiteral("xdg-desktop-portal-wlr"), {}, environment) ||
        !launch(kLibexec + QStringLiteral("xdg-desktop-portal-gtk"), {}, environment) ||
        !waitForBusName(QStringLiteral("org.freedesktop.impl.portal.desktop.wlr")) ||
        !waitForBusName(QStringLiteral("org.freedesktop.impl.portal.desktop.gtk")))
        return false;
    // Clients call this last name, so start() gives true only once it is taken. After a failure at
    // any step, the programs already launched stay in processes_ and the destructor stops them.
    return launch(kLibexec + QStringLiteral("xdg-desktop-portal"), {}, environment) &&
           waitForBusName(QStringLiteral("org.freedesktop.portal.Desktop"));
}

int DesktopPortal::picksStarted() const {
    // No file yet means no pick yet. Only line ends are counted, so a line still being written
    // does not count: "a\nb" gives 1.
    QFile started(chooser_ + QStringLiteral("/started"));
    if (!started.open(QIODevice::ReadOnly))
        return 0;
    return int(started.readAll().count('\n'));
}

bool DesktopPortal::waitForPicks(int count, int milliseconds) const {
    // At least that many, since further picks may arrive between two looks.
    return WaitUntil([&] { return picksStarted() >= count; }, milliseconds);
}

bool DesktopPortal::answer(const QByteArray& answer) {
    // With two picks answered this waits for the third line in "started", so an answer is not left
    // lying before there is a pick to take it.
    if (!waitForPicks(answered_ + 1))
        return false;
    // Whole or not at all: the chooser may look in at any moment.
    const QString path = chooser_ + QStringLiteral("/answer");
    QFile::remove(path + QStringLiteral(".new"));
    if (!WriteFile(path + QStringLiteral(".new"), answer) ||
        !QFile::rename(path + QStringLiteral(".new"), path))
        return false;
    // Counted as soon as the answer is in place, so the pick stays counted even if the wait below
    // runs out. A failure before this leaves the count alone, and the next call answers the same
    // pick.
    ++answered_;
    // The file's going away is the chooser's receipt. One that is still there makes the next
    // answer fail, since QFile::rename() does not overwrite.
    return WaitUntil([&] { return !QFile::exists(path); }, 10000);
}

bool DesktopPortal::choose(QPoint onOutput) {
    // Written as slurp prints a region, place and then size: the point (120, 45) becomes "120,45
    // 1x1".
    return answer(QStringLiteral("%1,%2 1x1").arg(onOutput.x()).arg(onOutput.y()).toUtf8());
}

bool DesktopPortal::giveUp() {
    return answer("give-up");
}

QString DesktopPortal::logs() const {
    QString all;
    // Takes what has been logged so far, as the programs may still be running; a log that can't be
    // opened is passed over.
    for (const QFileInfo& log : QDir(folder_).entryInfoList({QStringLiteral("*.log")})) {
        QFile file(log.filePath());
        if (file.open(QIODevice::ReadOnly))
            all += log.fileName() + QStringLiteral(":\n") + QString::fromUtf8(file.readAll());
    }
    return all;
}

DesktopPortal::~DesktopPortal() {
    // A pick still waiting ends as a person's giving up, once its chooser finds no folder; first,
    // since the wlroots backend waits on its chooser and would not stop while it runs.
    QDir(chooser_).removeRecursively();
    // Last started, first stopped: the portal goes before its backends, then PipeWire, and the bus
    // they all use at the end.
    for (auto it = processes_.rbegin(); it != processes_.rend(); ++it) {
        QProcess& process = **it;
        process.terminate();
        // Five seconds to end as asked, then it is killed. The wait after that returns at once if
        // the process has already ended, and otherwise lets the kill take effect before the
        // QProcess is destroyed.
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished(2000);
    }
}

} // namespace plix::e2e
