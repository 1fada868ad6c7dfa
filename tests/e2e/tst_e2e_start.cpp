// The real program started where it cannot show a window: no display, a display nobody serves,
// a platform plugin that is not installed. It must say so in one line and end cleanly.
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

} // namespace

class TestEndToEndStart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete plugins_; }
    void noWindowingSystem_data();
    void noWindowingSystem();

private:
    QTemporaryDir* plugins_ = nullptr;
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
}

void TestEndToEndStart::noWindowingSystem_data() {
    QTest::addColumn<QStringList>("set");   // NAME=value
    QTest::addColumn<QStringList>("unset"); // names
    QTest::addColumn<QStringList>("says");  // parts of the one line
    const QStringList noDisplays{QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
                                 QStringLiteral("QT_QPA_PLATFORM")};
    QTest::newRow("DISPLAY unset")
        << QStringList{} << noDisplays << QStringList{"neither DISPLAY nor WAYLAND_DISPLAY is set"};
    const QString unserved = UnservedDisplay();
    QTest::newRow("display nobody serves")
        << QStringList{QStringLiteral("DISPLAY=") + unserved}
        << QStringList{QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("QT_QPA_PLATFORM")}
        << QStringList{"cannot connect to the display (xcb: could not connect to display " +
                       unserved + ")"};
    QTest::newRow("WAYLAND_DISPLAY unserved in a Wayland session")
        << QStringList{QStringLiteral("WAYLAND_DISPLAY=plix-nobody-serves"),
                       QStringLiteral("XDG_SESSION_TYPE=wayland")}
        << QStringList{QStringLiteral("DISPLAY"), QStringLiteral("QT_QPA_PLATFORM")}
        << QStringList{"cannot connect to the display (wayland: "};
    QTest::newRow("platform plugin missing")
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=no-such-platform"),
                       QStringLiteral("DISPLAY=") + unserved}
        << QStringList{QStringLiteral("WAYLAND_DISPLAY")}
        << QStringList{"the Qt platform plugin \"no-such-platform\" named by QT_QPA_PLATFORM is "
                       "not installed"};
    if (!plugins_) {
        plugins_ = new QTemporaryDir;
        plugins_->setAutoRemove(true);
    }
    const QString unloadable = UnloadablePlugin(*plugins_);
    if (unloadable.isEmpty())
        qFatal("could not make an unloadable copy of the xcb plugin (is patchelf installed?)");
    // The line names the library the dynamic loader could not find, however Qt found the plugin.
    QTest::newRow("plugin that cannot load, in QT_QPA_PLATFORM_PLUGIN_PATH")
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb"),
                       QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH=") + unloadable +
                           QStringLiteral("/platforms"),
                       QStringLiteral("DISPLAY=") + unserved}
        << QStringList{QStringLiteral("WAYLAND_DISPLAY")}
        << QStringList{"the Qt platform plugin \"xcb\" was found but could not be loaded",
                       "libplixmissing.so.1"};
    QTest::newRow("plugin that cannot load, in QT_PLUGIN_PATH")
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb"),
                       QStringLiteral("QT_PLUGIN_PATH=") + unloadable,
                       QStringLiteral("DISPLAY=") + unserved}
        << QStringList{QStringLiteral("WAYLAND_DISPLAY")}
        << QStringList{"the Qt platform plugin \"xcb\" was found but could not be loaded",
                       "libplixmissing.so.1"};
}

void TestEndToEndStart::noWindowingSystem() {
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
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    program.start(qEnvironmentVariable("PLIX_BODY"), {});
    QVERIFY(program.waitForFinished(20000));
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QStringList lines = error.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.size() == 1, qPrintable(error));
    QVERIFY2(lines.first().startsWith(u"plix-body: "), qPrintable(error));
    for (const QString& part : says)
        QVERIFY2(lines.first().contains(part), qPrintable(error));
    QVERIFY2(!error.contains(u"Reinstalling"), qPrintable(error));
    QVERIFY(program.readAllStandardOutput().isEmpty());
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
}

QTEST_GUILESS_MAIN(TestEndToEndStart)
#include "tst_e2e_start.moc"
