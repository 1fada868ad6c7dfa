// What `cmake --install` and the Debian package put on a machine.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kAppId = QStringLiteral("org.example.plixbody");

struct Result {
    int exitCode = -1;
    QString output;
};

Result Run(const QString& program, const QStringList& arguments, const QStringList& env = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& pair : env)
        environment.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(240000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestInstall : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void installedFiles_data();
    void installedFiles();
    void desktopEntryIsValid();
    void metainfoIsValid();
    void oneApplicationIdEverywhere();
    void debianPackage();

private:
    QTemporaryDir root_;
    QString prefix_;
};

void TestInstall::initTestCase() {
    QVERIFY(root_.isValid());
    prefix_ = root_.path() + QStringLiteral("/usr");
    const Result install = Run(QStringLiteral(PLIX_CMAKE),
                               {QStringLiteral("--install"), QStringLiteral(PLIX_BUILD_DIR),
                                QStringLiteral("--prefix"), QStringLiteral("/usr")},
                               {QStringLiteral("DESTDIR=") + root_.path()});
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
}

void TestInstall::installedFiles_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("program") << "bin/plix-body";
    QTest::newRow("desktop entry") << "share/applications/" + kAppId + ".desktop";
    QTest::newRow("metainfo") << "share/metainfo/" + kAppId + ".metainfo.xml";
    QTest::newRow("icon 32") << "share/icons/hicolor/32x32/apps/" + kAppId + ".png";
    QTest::newRow("icon 128") << "share/icons/hicolor/128x128/apps/" + kAppId + ".png";
}

void TestInstall::installedFiles() {
    QFETCH(QString, path);
    QVERIFY2(QFile::exists(prefix_ + u'/' + path), qPrintable(path));
}

void TestInstall::desktopEntryIsValid() {
    const Result result = Run(
        QStringLiteral("desktop-file-validate"),
        {prefix_ + QStringLiteral("/share/applications/") + kAppId + QStringLiteral(".desktop")});
    QVERIFY2(result.exitCode == 0 && result.output.trimmed().isEmpty(), qPrintable(result.output));
}

void TestInstall::metainfoIsValid() {
    const Result result =
        Run(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                             prefix_ + QStringLiteral("/share/metainfo/") + kAppId +
                                                 QStringLiteral(".metainfo.xml")});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
}

void TestInstall::oneApplicationIdEverywhere() {
    const QString desktop = ReadText(prefix_ + QStringLiteral("/share/applications/") + kAppId +
                                     QStringLiteral(".desktop"));
    QVERIFY(desktop.contains(QStringLiteral("\nIcon=") + kAppId + u'\n'));
    QVERIFY(desktop.contains(QStringLiteral("\nExec=plix-body\n")));
    const QString metainfo = ReadText(prefix_ + QStringLiteral("/share/metainfo/") + kAppId +
                                      QStringLiteral(".metainfo.xml"));
    QVERIFY(metainfo.contains(QStringLiteral("<id>") + kAppId + QStringLiteral("</id>")));
    QVERIFY(metainfo.contains(QStringLiteral("<launchable type=\"desktop-id\">") + kAppId +
                              QStringLiteral(".desktop</launchable>")));
    // The program announces the same id to the desktop, so its windows group under the entry.
    const QString main = ReadText(QStringLiteral(PLIX_SOURCE_DIR "/main.cpp"));
    QVERIFY(main.contains(QStringLiteral("setDesktopFileName(QStringLiteral(\"") + kAppId));
}

void TestInstall::debianPackage() {
    QTemporaryDir out;
    const Result pack =
        Run(QStringLiteral(PLIX_CPACK),
            {QStringLiteral("--config"), QStringLiteral(PLIX_BUILD_DIR "/CPackConfig.cmake"),
             QStringLiteral("-B"), out.path()});
    QVERIFY2(pack.exitCode == 0, qPrintable(pack.output));
    const QStringList debs = QDir(out.path()).entryList({QStringLiteral("*.deb")});
    QCOMPARE(debs.size(), 1);
    const QString deb = out.path() + u'/' + debs.first();
    const Result depends =
        Run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Depends")});
    QCOMPARE(depends.exitCode, 0);
    for (const char* package : {"libqt6core6", "libqt6gui6", "libqt6widgets6"})
        QVERIFY2(depends.output.contains(QLatin1String(package)), qPrintable(depends.output));
    const Result contents = Run(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), deb});
    QVERIFY(contents.output.contains(QStringLiteral("./usr/bin/plix-body")));
    QVERIFY(contents.output.contains(QStringLiteral("./usr/share/applications/") + kAppId));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
