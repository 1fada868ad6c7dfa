// The real program started where it cannot show a window: no display, a display nobody serves,
// a platform plugin that is not installed. It must say so in one line and end cleanly.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

namespace {

// A display number with no server and no socket behind it.
QString UnservedDisplay() {
    for (int n = 90; n < 200; ++n)
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return QStringLiteral(":%1").arg(n);
    return {};
}

} // namespace

class TestEndToEndStart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void noWindowingSystem_data();
    void noWindowingSystem();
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
    QTest::addColumn<QString>("says");      // part of the one line
    const QStringList noDisplays{QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
                                 QStringLiteral("QT_QPA_PLATFORM")};
    QTest::newRow("DISPLAY unset")
        << QStringList{} << noDisplays << "neither DISPLAY nor WAYLAND_DISPLAY is set";
    const QString unserved = UnservedDisplay();
    QTest::newRow("display nobody serves")
        << QStringList{QStringLiteral("DISPLAY=") + unserved}
        << QStringList{QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("QT_QPA_PLATFORM")}
        << "cannot connect to the display (DISPLAY=" + unserved + ")";
    QTest::newRow("platform plugin missing")
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=no-such-platform"),
                       QStringLiteral("DISPLAY=") + unserved}
        << QStringList{QStringLiteral("WAYLAND_DISPLAY")}
        << "the Qt platform plugin \"no-such-platform\" named by QT_QPA_PLATFORM is not installed";
}

void TestEndToEndStart::noWindowingSystem() {
    QFETCH(QStringList, set);
    QFETCH(QStringList, unset);
    QFETCH(QString, says);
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
    QVERIFY2(lines.first().startsWith(u"plix-body: ") && lines.first().contains(says),
             qPrintable(error));
    QVERIFY2(!error.contains(u"Reinstalling"), qPrintable(error));
    QVERIFY(program.readAllStandardOutput().isEmpty());
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
}

QTEST_GUILESS_MAIN(TestEndToEndStart)
#include "tst_e2e_start.moc"
