// The real program started where it cannot show a window: no display, a display nobody serves,
// a platform plugin that is not installed, or one that does not load wherever Qt finds it. It
// must say so in one line and end cleanly. Where Qt finds a working copy of the platform plugin
// before one that does not load, the program starts on the test's own X server and says nothing.
//
// Qt loads the first copy of a platform plugin it finds, and no other: in the folders that
// QT_PLUGIN_PATH names, in its own plugin folder (which a qt.conf beside the program moves), in
// the program's folder, and in QT_QPA_PLATFORM_PLUGIN_PATH, in that order in Qt 6.4 and 6.8.
#include "desktopdriver.h"
#include "programfacts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <QLibraryInfo>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <memory>

using plix::e2e::DesktopDriver;
using plix::e2e::ProgramStart;

using plix::e2e::kMainTitle;

namespace {

// Whether connecting to the socket is refused outright: nothing listens there.
bool Refused(const sockaddr_un& address, socklen_t length) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool refused = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 &&
                         (errno == ECONNREFUSED || errno == ENOENT);
    ::close(fd);
    return refused;
}

// A display number that no X server serves: connecting to it is refused, both at its socket
// file and at its abstract socket, which a server in another mount namespace may hold.
QString UnservedDisplay() {
    for (int n = 90; n < 400; ++n) {
        const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(n);
        sockaddr_un file{};
        file.sun_family = AF_UNIX;
        std::memcpy(file.sun_path, path.constData(), path.size());
        sockaddr_un abstract{};
        abstract.sun_family = AF_UNIX;
        std::memcpy(abstract.sun_path + 1, path.constData(), path.size());
        const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + path.size() + 1);
        if (Refused(file, length) && Refused(abstract, length))
            return QStringLiteral(":%1").arg(n);
    }
    return {};
}

// A copy of Qt's X11 platform plugin that needs a library nobody has, in the platforms folder of a
// plugin folder of its own: found by Qt, and refused by the dynamic loader. Gives the plugin
// folder.
QString UnloadablePlugin(const QTemporaryDir& folder) {
    const QString original =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqxcb.so");
    const QString copy = folder.filePath(QStringLiteral("platforms/libqxcb.so"));
    if (!QDir(folder.path()).mkpath(QStringLiteral("platforms")) || !QFile::copy(original, copy))
        return {};
    QProcess patch;
    patch.start(QStringLiteral("patchelf"),
                {QStringLiteral("--add-needed"), QStringLiteral("libplixmissing.so.1"), copy});
    if (!patch.waitForFinished(15000) || patch.exitCode() != 0)
        return {};
    return folder.path();
}

// A copy of the program in a folder of its own, beside a qt.conf that gives Qt its plugin
// folder elsewhere, as an installation of the program with Qt beside it does. Gives the copy.
QString ProgramWithQtPluginsIn(const QTemporaryDir& folder, const QString& plugins) {
    const QString copy = folder.filePath(QStringLiteral("plix-body"));
    QFile conf(folder.filePath(QStringLiteral("qt.conf")));
    if (!QFile::copy(qEnvironmentVariable("PLIX_BODY"), copy) ||
        !QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
        !conf.open(QIODevice::WriteOnly) ||
        conf.write("[Paths]\nPlugins=" + QFile::encodeName(plugins) + "\n") < 0)
        return {};
    return copy;
}

} // namespace

class TestEndToEndStart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void noWindowingSystem_data();
    void noWindowingSystem();
    void startsPastUnloadableCopy_data();
    void startsPastUnloadableCopy();

private:
    QTemporaryDir unloadable_;       // platforms/ holds an xcb plugin that does not load
    QTemporaryDir noPlugins_;        // no plugins at all
    QTemporaryDir besideUnloadable_; // the program, Qt's plugin folder unloadable_
    QTemporaryDir besideNone_;       // the program, Qt's plugin folder noPlugins_
    QString programBesideUnloadable_;
    QString programBesideNone_;
};

void TestEndToEndStart::initTestCase() {
    QVERIFY2(!qEnvironmentVariableIsEmpty("PLIX_BODY"), "PLIX_BODY names the program under test");
    // Where core dumps are allowed, an abort would leave a core file behind.
    rlimit limit{};
    getrlimit(RLIMIT_CORE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_CORE, &limit);
    if (limit.rlim_max == 0)
        qInfo("core dumps are off here; the exit status still shows an abort");
    QVERIFY2(!UnloadablePlugin(unloadable_).isEmpty(),
             "an unloadable copy of the xcb plugin is made (is patchelf installed?)");
    programBesideUnloadable_ = ProgramWithQtPluginsIn(besideUnloadable_, unloadable_.path());
    programBesideNone_ = ProgramWithQtPluginsIn(besideNone_, noPlugins_.path());
    QVERIFY(!programBesideUnloadable_.isEmpty() && !programBesideNone_.isEmpty());
}

void TestEndToEndStart::noWindowingSystem_data() {
    QTest::addColumn<QString>("program");   // a copy of the program beside a qt.conf; empty: it
    QTest::addColumn<QStringList>("set");   // NAME=value
    QTest::addColumn<QStringList>("unset"); // names
    QTest::addColumn<QStringList>("says");  // parts of the one line
    const QStringList noDisplays{QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
                                 QStringLiteral("QT_QPA_PLATFORM")};
    QTest::newRow("DISPLAY unset") << QString() << QStringList{} << noDisplays
                                   << QStringList{"neither DISPLAY nor WAYLAND_DISPLAY is set"};
    const QString unserved = UnservedDisplay();
    const QString cannotConnect =
        "cannot connect to the display (xcb: could not connect to display " + unserved + ")";
    QTest::newRow("display nobody serves")
        << QString() << QStringList{QStringLiteral("DISPLAY=") + unserved}
        << QStringList{QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("QT_QPA_PLATFORM")}
        << QStringList{cannotConnect};
    QTest::newRow("WAYLAND_DISPLAY unserved in a Wayland session")
        << QString()
        << QStringList{QStringLiteral("WAYLAND_DISPLAY=plix-nobody-serves"),
                       QStringLiteral("XDG_SESSION_TYPE=wayland")}
        << QStringList{QStringLiteral("DISPLAY"), QStringLiteral("QT_QPA_PLATFORM")}
        << QStringList{"cannot connect to the display (wayland: "};
    QTest::newRow("platform plugin missing")
        << QString()
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=no-such-platform"),
                       QStringLiteral("DISPLAY=") + unserved}
        << QStringList{QStringLiteral("WAYLAND_DISPLAY")}
        << QStringList{"the Qt platform plugin \"no-such-platform\" named by QT_QPA_PLATFORM is "
                       "not installed"};
    // The line names the library the dynamic loader could not find, wherever Qt found the copy it
    // took: here it is the only one, or the first.
    const QString unloadable = unloadable_.path();
    const QStringList cannotLoad{"the Qt platform plugin \"xcb\" was found but could not be loaded",
                                 "libplixmissing.so.1"};
    const QStringList xcbOnUnserved{QStringLiteral("QT_QPA_PLATFORM=xcb"),
                                    QStringLiteral("DISPLAY=") + unserved};
    const QStringList noWayland{QStringLiteral("WAYLAND_DISPLAY")};
    QTest::newRow("plugin that cannot load, in QT_QPA_PLATFORM_PLUGIN_PATH")
        << programBesideNone_
        << xcbOnUnserved + QStringList{QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH=") + unloadable +
                                       QStringLiteral("/platforms")}
        << noWayland << cannotLoad;
    QTest::newRow("plugin that cannot load, in QT_PLUGIN_PATH")
        << QString() << xcbOnUnserved + QStringList{QStringLiteral("QT_PLUGIN_PATH=") + unloadable}
        << noWayland << cannotLoad;
    QTest::newRow("plugin that cannot load, in Qt's own folder")
        << programBesideUnloadable_ << xcbOnUnserved << noWayland << cannotLoad;
    QTest::newRow("plugin that cannot load, no platform asked for")
        << programBesideUnloadable_ << QStringList{QStringLiteral("DISPLAY=") + unserved}
        << QStringList{QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("QT_QPA_PLATFORM")}
        << cannotLoad;
    // Qt took the working copy, and the display is what failed: the copy that does not load is no
    // part of the story.
    const QString ownPlugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    QTest::newRow("plugin that cannot load, in QT_QPA_PLATFORM_PLUGIN_PATH after Qt's own")
        << QString()
        << xcbOnUnserved + QStringList{QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH=") + unloadable +
                                       QStringLiteral("/platforms")}
        << noWayland << QStringList{cannotConnect};
    QTest::newRow("plugin that cannot load, in QT_PLUGIN_PATH after Qt's own")
        << QString()
        << xcbOnUnserved +
               QStringList{QStringLiteral("QT_PLUGIN_PATH=") + ownPlugins + u':' + unloadable}
        << noWayland << QStringList{cannotConnect};
}

void TestEndToEndStart::noWindowingSystem() {
    QFETCH(QString, program);
    QFETCH(QStringList, set);
    QFETCH(QStringList, unset);
    QFETCH(QStringList, says);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : unset)
        environment.remove(name);
    for (const QString& pair : set)
        environment.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    QProcess started;
    started.setProcessEnvironment(environment);
    started.setWorkingDirectory(folder.path());
    started.start(program.isEmpty() ? qEnvironmentVariable("PLIX_BODY") : program, {});
    QVERIFY(started.waitForFinished(20000));
    const QString error = QString::fromLocal8Bit(started.readAllStandardError());
    QCOMPARE(started.exitStatus(), QProcess::NormalExit);
    QCOMPARE(started.exitCode(), 1);
    const QStringList lines = error.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.size() == 1, qPrintable(error));
    QVERIFY2(lines.first().startsWith(u"plix-body: "), qPrintable(error));
    for (const QString& part : says)
        QVERIFY2(lines.first().contains(part), qPrintable(error));
    QVERIFY2(!error.contains(u"Reinstalling"), qPrintable(error));
    QVERIFY(started.readAllStandardOutput().isEmpty());
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
}

void TestEndToEndStart::startsPastUnloadableCopy_data() {
    QTest::addColumn<QString>("program"); // a copy of the program beside a qt.conf; empty: it
    QTest::addColumn<QStringList>("set"); // NAME=value
    const QString unloadable = unloadable_.path();
    const QString ownPlugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    QTest::newRow("unloadable copy in QT_QPA_PLATFORM_PLUGIN_PATH, a working one in Qt's own")
        << QString()
        << QStringList{QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH=") + unloadable +
                       QStringLiteral("/platforms")};
    QTest::newRow("unloadable copy in QT_PLUGIN_PATH after a working one")
        << QString()
        << QStringList{QStringLiteral("QT_PLUGIN_PATH=") + ownPlugins + u':' + unloadable};
    QTest::newRow("unloadable copy in Qt's own folder, a working one in QT_PLUGIN_PATH")
        << programBesideUnloadable_ << QStringList{QStringLiteral("QT_PLUGIN_PATH=") + ownPlugins};
}

void TestEndToEndStart::startsPastUnloadableCopy() {
    QFETCH(QString, program);
    QFETCH(QStringList, set);
    const std::unique_ptr<DesktopDriver> desktop = DesktopDriver::FromEnvironment();
    QVERIFY2(desktop->start(), "the desktop starts");
    QProcessEnvironment environment = desktop->clientEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (const QString& pair : set)
        environment.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    const qint64 window =
        desktop->startProgramIn(environment, ProgramStart{.keepErrors = true, .program = program});
    const auto said = [&] {
        return QString::fromLocal8Bit(desktop->program().readAllStandardError());
    };
    QVERIFY2(window, qPrintable(said()));
    desktop->closeByFrame(window);
    QVERIFY2(desktop->waitForProgramExit(), "the program ends when its window is closed");
    QCOMPARE(desktop->program().exitStatus(), QProcess::NormalExit);
    QCOMPARE(desktop->program().exitCode(), 0);
    QCOMPARE(said(), QString());
}

QTEST_GUILESS_MAIN(TestEndToEndStart)
#include "tst_e2e_start.moc"
