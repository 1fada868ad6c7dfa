// What `cmake --install` and the Debian package put on a machine.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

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

// dpkg's status of the plix-body package: "install ok installed", "unknown ok not-installed",
// or empty when dpkg has never heard of it.
QString PackageStatus() {
    const Result query =
        Run(QStringLiteral("dpkg-query"),
            {QStringLiteral("-W"), QStringLiteral("-f=${Status}\\n"), QStringLiteral("plix-body")});
    return query.exitCode == 0 ? query.output.trimmed() : QString();
}

Result Apt(const QString& verb, const QString& what) {
    // Another apt at work (an unattended upgrade, a package manager) is waited for, not failed.
    return Run(QStringLiteral("apt-get"),
               {QStringLiteral("-o"), QStringLiteral("DPkg::Lock::Timeout=180"), verb,
                QStringLiteral("-y"), QStringLiteral("-q"),
                QStringLiteral("--no-install-recommends"), what},
               {QStringLiteral("DEBIAN_FRONTEND=noninteractive")});
}

// The date both package builds take: that of the commit checked out when the test began, so
// that a commit made while the suite runs does not tell the builds apart.
QString SourceDateEpoch() {
    static const QString epoch = [] {
        if (qEnvironmentVariableIsSet("SOURCE_DATE_EPOCH"))
            return QStringLiteral("SOURCE_DATE_EPOCH=") + qEnvironmentVariable("SOURCE_DATE_EPOCH");
        QProcess git;
        git.start(QStringLiteral("git"),
                  {QStringLiteral("-C"), QStringLiteral(PLIX_SOURCE_DIR), QStringLiteral("log"),
                   QStringLiteral("-1"), QStringLiteral("--format=%ct")});
        git.waitForFinished(15000);
        return QStringLiteral("SOURCE_DATE_EPOCH=") +
               QString::fromLatin1(git.readAllStandardOutput()).trimmed();
    }();
    return epoch;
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
    void noDebianFilesOutsideThePackage();
    void desktopEntryIsValid();
    void metainfoIsValid();
    void oneApplicationIdEverywhere();
    void debianPackage();
    void lintianAcceptsPackage();
    void packageIsReproducible();
    void hardened();
    void installsRunsAndRemoves();

private:
    void buildPackage();

    QTemporaryDir root_;
    QString prefix_;
    QTemporaryDir packageDir_;
    QString deb_;
    QString packageLog_;
    bool packageTried_ = false;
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
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(size)))
            << QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size) + kAppId + ".png";
    QTest::newRow("icon scalable") << "share/icons/hicolor/scalable/apps/" + kAppId + ".svg";
    QTest::newRow("man page") << "share/man/man1/plix-body.1.gz";
    QTest::newRow("licence") << "share/doc/plix-body/LICENSE";
}

void TestInstall::noDebianFilesOutsideThePackage() {
    for (const char* path : {"share/lintian", "share/doc/plix-body/changelog.Debian.gz",
                             "share/doc/plix-body/copyright"})
        QVERIFY2(!QFile::exists(prefix_ + u'/' + QLatin1String(path)), path);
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
    const Result result = Run(
        QStringLiteral("appstreamcli"),
        {QStringLiteral("validate"), QStringLiteral("--pedantic"), QStringLiteral("--no-net"),
         prefix_ + QStringLiteral("/share/metainfo/") + kAppId + QStringLiteral(".metainfo.xml")});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    // Not even a pedantic remark.
    const QRegularExpression remark(QStringLiteral("^[EWIP]: "),
                                    QRegularExpression::MultilineOption);
    QVERIFY2(!remark.match(result.output).hasMatch(), qPrintable(result.output));
}

void TestInstall::oneApplicationIdEverywhere() {
    const QString desktop = ReadText(prefix_ + QStringLiteral("/share/applications/") + kAppId +
                                     QStringLiteral(".desktop"));
    QVERIFY(desktop.contains(QStringLiteral("\nIcon=") + kAppId + u'\n'));
    // File managers offer it for pages, which it opens.
    QVERIFY(desktop.contains(QStringLiteral("\nExec=plix-body %f\n")));
    QVERIFY(desktop.contains(QStringLiteral("\nMimeType=text/html;application/xhtml+xml;\n")));
    const QString metainfo = ReadText(prefix_ + QStringLiteral("/share/metainfo/") + kAppId +
                                      QStringLiteral(".metainfo.xml"));
    QVERIFY(metainfo.contains(QStringLiteral("<id>") + kAppId + QStringLiteral("</id>")));
    QVERIFY(metainfo.contains(QStringLiteral("<launchable type=\"desktop-id\">") + kAppId +
                              QStringLiteral(".desktop</launchable>")));
    QVERIFY(metainfo.contains(QStringLiteral("<release version=\"" PLIX_VERSION "\"")));
}

// The package as the README builds it: scripts/package, with Debian's build flags.
void TestInstall::buildPackage() {
    // Built once for all the checks; a failed build is reported once.
    if (packageTried_)
        return;
    packageTried_ = true;
    QVERIFY(packageDir_.isValid());
    const Result pack = Run(QStringLiteral(PLIX_SOURCE_DIR "/scripts/package"),
                            {packageDir_.path()}, {SourceDateEpoch()});
    QVERIFY2(pack.exitCode == 0, qPrintable(pack.output));
    packageLog_ = pack.output;
    const QStringList debs = QDir(packageDir_.path()).entryList({QStringLiteral("*.deb")});
    QCOMPARE(debs.size(), 1);
    deb_ = packageDir_.path() + u'/' + debs.first();
}

void TestInstall::debianPackage() {
    if (qEnvironmentVariableIsSet("PLIX_SKIP_PACKAGE"))
        QSKIP("the package is built and checked in the dev pass");
    buildPackage();
    QVERIFY(!deb_.isEmpty());
    QVERIFY2(
        deb_.endsWith(
            QStringLiteral("/plix-body_" PLIX_VERSION "-1_") +
            Run(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}).output.trimmed() +
            QStringLiteral(".deb")),
        qPrintable(deb_));
    const Result depends =
        Run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb_, QStringLiteral("Depends")});
    QCOMPARE(depends.exitCode, 0);
    // The Qt libraries from the linked program, and the font the layouts are drawn with.
    for (const char* package : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "fonts-liberation"})
        QVERIFY2(depends.output.contains(QLatin1String(package)), qPrintable(depends.output));
    // Built on Qt's public API alone, it is tied to no exact Qt.
    QVERIFY2(!depends.output.contains(QLatin1String("qt6-base-abi")), qPrintable(depends.output));
    const Result recommends =
        Run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb_, QStringLiteral("Recommends")});
    QVERIFY2(recommends.output.contains(QLatin1String("qt6-wayland")),
             qPrintable(recommends.output));
    const Result contents = Run(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), deb_});
    for (const QString& path : {QStringLiteral("./usr/bin/plix-body"),
                                QStringLiteral("./usr/share/applications/") + kAppId,
                                QStringLiteral("./usr/share/man/man1/plix-body.1.gz"),
                                QStringLiteral("./usr/share/doc/plix-body/copyright"),
                                QStringLiteral("./usr/share/doc/plix-body/changelog.Debian.gz"),
                                QStringLiteral("./usr/share/lintian/overrides/plix-body")})
        QVERIFY2(contents.output.contains(path), qPrintable(path));
    // The build log shows the fortify flag was given, whatever the binary lets a checker see.
    QVERIFY2(packageLog_.contains(QStringLiteral("-D_FORTIFY_SOURCE=")), qPrintable(packageLog_));
}

// The same commit built again, later, from another folder, by a builder whose umask lets the
// group write: the same package, byte for byte.
void TestInstall::packageIsReproducible() {
    if (qEnvironmentVariableIsSet("PLIX_SKIP_PACKAGE"))
        QSKIP("the package is built and checked in the dev pass");
    buildPackage();
    QVERIFY(!deb_.isEmpty());
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString copy = elsewhere.filePath(QStringLiteral("another folder"));
    const Result clone = Run(QStringLiteral("git"),
                             {QStringLiteral("clone"), QStringLiteral("-q"),
                              QStringLiteral("--no-local"), QStringLiteral(PLIX_SOURCE_DIR), copy});
    QVERIFY2(clone.exitCode == 0, qPrintable(clone.output));
    // The files as they stand in the working tree, so that a change not yet committed is built
    // the same way in both; copied now, they are newer than those of the first build.
    const Result files =
        Run(QStringLiteral("git"),
            {QStringLiteral("-C"), QStringLiteral(PLIX_SOURCE_DIR), QStringLiteral("ls-files")});
    for (const QString& file : files.output.split(u'\n', Qt::SkipEmptyParts)) {
        const QString to = copy + u'/' + file;
        QFile::remove(to);
        QDir().mkpath(QFileInfo(to).path());
        if (QFileInfo::exists(QStringLiteral(PLIX_SOURCE_DIR "/") + file))
            QVERIFY(QFile::copy(QStringLiteral(PLIX_SOURCE_DIR "/") + file, to));
    }
    const QString out = elsewhere.filePath(QStringLiteral("out"));
    const Result pack = Run(QStringLiteral("bash"),
                            {QStringLiteral("-c"), QStringLiteral("umask 0002 && \"$0\" \"$1\""),
                             copy + QStringLiteral("/scripts/package"), out},
                            {SourceDateEpoch()});
    QVERIFY2(pack.exitCode == 0, qPrintable(pack.output));
    const QStringList debs = QDir(out).entryList({QStringLiteral("*.deb")});
    QCOMPARE(debs.size(), 1);
    QFile first(deb_), second(out + u'/' + debs.first());
    QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    QVERIFY2(first.readAll() == second.readAll(), "the two builds give different packages");
}

void TestInstall::lintianAcceptsPackage() {
    if (qEnvironmentVariableIsSet("PLIX_SKIP_PACKAGE"))
        QSKIP("the package is built and checked in the dev pass");
    buildPackage();
    QVERIFY(!deb_.isEmpty());
    const Result lintian =
        Run(QStringLiteral("lintian"), {QStringLiteral("--pedantic"), QStringLiteral("-I"), deb_});
    QVERIFY2(lintian.exitCode == 0, qPrintable(lintian.output));
    // No error, warning, information or pedantic remark; accepted ones are overridden in the
    // package, each with its reason.
    const QRegularExpression tag(QStringLiteral("^[EWIPX]: "), QRegularExpression::MultilineOption);
    QVERIFY2(!tag.match(lintian.output).hasMatch(), qPrintable(lintian.output));
}

void TestInstall::hardened() {
    if (qEnvironmentVariableIsSet("PLIX_SKIP_PACKAGE"))
        QSKIP("the package is built and checked in the dev pass");
    buildPackage();
    QVERIFY(!deb_.isEmpty());
    QTemporaryDir unpacked;
    QCOMPARE(
        Run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb_, unpacked.path()}).exitCode, 0);
    const QString binary = unpacked.path() + QStringLiteral("/usr/bin/plix-body");
    QVERIFY2(Run(QStringLiteral("file"), {binary}).output.contains(QStringLiteral(", stripped")),
             "stripped");
    const QString check = Run(QStringLiteral("hardening-check"), {binary}).output;
    for (const char* line : {"Position Independent Executable: yes", "Stack protected: yes",
                             "Read-only relocations: yes", "Immediate binding: yes"})
        QVERIFY2(check.contains(QLatin1String(line)), qPrintable(check));
    // Fortified calls show only where the compiler could check a size; with none, the checker
    // says so, and the build log shows the flag (debianPackage).
    const QRegularExpression fortify(QStringLiteral(
        "Fortify Source functions: (yes|unknown, only unprotected functions found)"));
    QVERIFY2(fortify.match(check).hasMatch(), qPrintable(check));
}

// apt installs the package with what it needs, the installed program shows its window under
// the class its desktop entry names, and removing the package leaves none of its files.
void TestInstall::installsRunsAndRemoves() {
    // It installs on the machine itself, for a moment: only where that is asked for (CI and the
    // clean Debian roots ask), never by default on someone's own machine.
    if (qEnvironmentVariable("PLIX_INSTALL_TEST") != u"1")
        QSKIP("installs the package on this machine; set PLIX_INSTALL_TEST=1 to run it");
    if (getuid() != 0)
        QSKIP("installing a package needs root");
    const QString before = PackageStatus();
    if (!before.isEmpty() && !before.endsWith(u"not-installed"))
        QSKIP("plix-body is installed on this machine already; it is left as it is");
    if (qEnvironmentVariableIsSet("PLIX_SKIP_PACKAGE"))
        QSKIP("the package is built and checked in the dev pass");
    buildPackage();
    QVERIFY(!deb_.isEmpty());
    const Result install = Apt(QStringLiteral("install"), deb_);
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    QCOMPARE(PackageStatus(), QStringLiteral("install ok installed"));
    // Also when a check below fails: the machine is left as it was found.
    const auto removePackage =
        qScopeGuard([] { Apt(QStringLiteral("remove"), QStringLiteral("plix-body")); });

    // The window class the desktop matches against StartupWMClass.
    const QString desktop =
        ReadText(QStringLiteral("/usr/share/applications/") + kAppId + QStringLiteral(".desktop"));
    const QRegularExpression wmClass(QStringLiteral("^StartupWMClass=(.+)$"),
                                     QRegularExpression::MultilineOption);
    const QString expectedClass = wmClass.match(desktop).captured(1);
    QVERIFY(!expectedClass.isEmpty());
    const Result run =
        Run(QStringLiteral(PLIX_SOURCE_DIR "/tests/e2e/run-under-xvfb.sh"),
            {QStringLiteral("bash"), QStringLiteral("-c"),
             QStringLiteral(
                 "/usr/bin/plix-body & program=$!\n"
                 "for _ in $(seq 1 200); do\n"
                 "  window=$(xdotool search --onlyvisible --name '^Plix <body>$' | head -n1)\n"
                 "  [ -n \"$window\" ] && break; sleep 0.05\n"
                 "done\n"
                 "[ -n \"$window\" ] && xprop -id \"$window\" WM_CLASS\n"
                 "kill $program")});
    QVERIFY2(run.output.contains(QStringLiteral("WM_CLASS(STRING) = \"") + expectedClass +
                                 QStringLiteral("\"")),
             qPrintable(run.output));

    const QStringList files =
        Run(QStringLiteral("dpkg-query"), {QStringLiteral("-L"), QStringLiteral("plix-body")})
            .output.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(files.contains(QStringLiteral("/usr/bin/plix-body")));
    const Result remove = Apt(QStringLiteral("remove"), QStringLiteral("plix-body"));
    QVERIFY2(remove.exitCode == 0, qPrintable(remove.output));
    for (const QString& file : files)
        if (!QFileInfo(file).isDir())
            QVERIFY2(!QFile::exists(file), qPrintable(file + QStringLiteral(" is left behind")));
    // Gone, not merely deconfigured: nothing of it, configuration files included, is kept.
    const QString after = PackageStatus();
    QVERIFY2(after.isEmpty() || after.endsWith(u"not-installed"), qPrintable(after));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
