// The set-up scripts as a user who is not root, on a Debian without sudo.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// The tools the scripts run before they install anything; sudo is not among them.
const QStringList kTools = {
    QStringLiteral("bash"), QStringLiteral("env"),     QStringLiteral("id"),
    QStringLiteral("grep"), QStringLiteral("dirname"), QStringLiteral("basename"),
};

} // namespace

class TestSetupScripts : public QObject {
    Q_OBJECT

private slots:
    void withoutSudo_data();
    void withoutSudo();
};

void TestSetupScripts::withoutSudo_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("missing");
    QTest::newRow("run") << QStringLiteral("run") << QStringLiteral("qt6-base-dev");
    QTest::newRow("test") << QStringLiteral("test") << QStringLiteral("xvfb");
}

void TestSetupScripts::withoutSudo() {
    QFETCH(QString, script);
    QFETCH(QString, missing);

    // A copy of the scripts in a folder any user may read, since the checkout may lie in root's
    // home; and a PATH of the tools alone, with a dpkg-query that knows of no package.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::ExeOther);
    const QString scripts = dir.filePath(QStringLiteral("scripts"));
    const QString bin = dir.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(scripts + QStringLiteral("/lib")) && QDir().mkpath(bin));
    for (const QString& file :
         {QStringLiteral("run"), QStringLiteral("test"), QStringLiteral("lib/setup.sh")})
        QVERIFY(
            QFile::copy(QStringLiteral(PLIX_SOURCE_DIR "/scripts/") + file, scripts + u'/' + file));
    for (const QString& tool : kTools) {
        const QString found = QStandardPaths::findExecutable(tool);
        QVERIFY2(!found.isEmpty(), qPrintable(tool));
        QVERIFY(QFile::link(found, bin + u'/' + tool));
    }
    QFile dpkgQuery(bin + QStringLiteral("/dpkg-query"));
    QVERIFY(dpkgQuery.open(QIODevice::WriteOnly));
    dpkgQuery.write("#!/bin/sh\nexit 1\n");
    dpkgQuery.close();
    dpkgQuery.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                             QFile::ReadOther | QFile::ExeOther);
    for (const QString& path : {scripts, scripts + QStringLiteral("/lib"), bin})
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadOther | QFile::ExeOther);

    QProcess process;
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), bin);
    environment.insert(QStringLiteral("HOME"), dir.path());
    process.setProcessEnvironment(environment);
    QStringList command = {bin + QStringLiteral("/bash"), scripts + u'/' + script};
    // Run as root, the suite takes the part of an ordinary user.
    if (geteuid() == 0)
        command = QStringList{QStringLiteral("/usr/bin/setpriv"), QStringLiteral("--reuid=65534"),
                              QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")} +
                  command;
    process.start(command.takeFirst(), command);
    QVERIFY(process.waitForFinished(60000));

    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(output, QString());
    QVERIFY2(!errors.contains(QStringLiteral("sudo: command not found")), qPrintable(errors));
    const QStringList lines = errors.trimmed().split(u'\n');
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QStringLiteral("Missing packages: ")), qPrintable(errors));
    QVERIFY2(lines.first().contains(missing), qPrintable(errors));
    QVERIFY2(lines.first().contains(QStringLiteral("as root")), qPrintable(errors));
}

QTEST_GUILESS_MAIN(TestSetupScripts)
#include "tst_setupscripts.moc"
