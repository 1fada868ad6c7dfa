// A page saved where the test process itself cannot stand: the program killed outright in the
// middle of saves, again and again, a page in a folder or a file its user may not write, and a
// page on a file system too full for the new page. All run plix-page-saver, which opens the page
// as the window does and saves colors into it.
#include "tests/support/filebytes.h"
#include "tests/support/unprivileged.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using plix::test::AsUnprivilegedWhenRoot;
using plix::test::Contents;
using plix::test::kUnprivileged;
using plix::test::RunningAsRoot;
using plix::test::Write;

namespace {

QByteArray Page(qsizetype size) {
    QByteArray page = "<!DOCTYPE html>\r\n<title>caf\xE9</title>\r\n"
                      "<body BGCOLOR=\"#FFFFF0\" text=#000>\r\n";
    const QByteArray line =
        "<p>Lorem ipsum dolor sit amet, <a href=\"/x?a=1&amp;b=2\">x</a></p>\r\n";
    while (page.size() + line.size() < size)
        page += line;
    return page + "</body>\r\n";
}

// The page as the saver leaves it after a save: only the background's value differs.
QByteArray Saved(const QByteArray& page, const char* background) {
    return QByteArray(page).replace("#FFFFF0", background);
}

struct FolderWritableAgain {
    QString folder;
    ~FolderWritableAgain() { chmod(QFile::encodeName(folder).constData(), 0755); }
};

// Waits for the process to print LINE, polling its output until the deadline.
bool WaitForLine(QProcess& process, QByteArray& seen, const QByteArray& line, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        process.waitForReadyRead(50);
        seen += process.readAllStandardOutput();
        if (seen.contains(line))
            return true;
        if (process.state() != QProcess::Running)
            return false;
    }
    return false;
}

// The command that runs what follows it in a mount namespace of its own, private, which ends with
// its last process, so that nothing mounted in it is ever seen outside: as root directly, as
// another user inside a user namespace of its own where it is root.
QStringList PrivateMountNamespace() {
    QStringList command = {QStringLiteral("unshare")};
    if (!RunningAsRoot())
        command += {QStringLiteral("--user"), QStringLiteral("--map-root-user")};
    return command + QStringList{QStringLiteral("--mount"), QStringLiteral("--propagation"),
                                 QStringLiteral("private"), QStringLiteral("--")};
}

// Why a tmpfs cannot be mounted on FOLDER in a private mount namespace here (a container without
// the capability, a kernel or a policy that refuses user namespaces), or empty where it can.
QString TmpfsRefused(const QString& folder) {
    QStringList command = PrivateMountNamespace() + QStringList{QStringLiteral("mount"),
                                                                QStringLiteral("-t"),
                                                                QStringLiteral("tmpfs"),
                                                                QStringLiteral("-o"),
                                                                QStringLiteral("size=4k"),
                                                                QStringLiteral("tmpfs"),
                                                                folder};
    QProcess probe;
    probe.start(command.takeFirst(), command);
    if (!probe.waitForStarted())
        return probe.errorString();
    if (!probe.waitForFinished(30000)) {
        probe.kill();
        probe.waitForFinished();
        return QStringLiteral("unshare did not end");
    }
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return QString::fromLocal8Bit(probe.readAllStandardError()).trimmed();
    return {};
}

// Run by sh inside the namespace: mounts a tmpfs of $1 on $2, puts the page $3 on it, saves into
// it once with the saver $4, then copies out into $5, for the test to read once the namespace and
// its tmpfs are gone, the page as the save left it and the names of the files beside it.
constexpr char kSaveOnTmpfs[] = R"(
mount -t tmpfs -o "size=$1,mode=0755" tmpfs "$2" || exit 90
cp "$3" "$2/page.html" || exit 91
"$4" "$2/page.html" 1
status=$?
cp "$2/page.html" "$5/after.html" || exit 92
ls -A "$2" >"$5/listing" || exit 92
exit $status
)";

} // namespace

class TestPageFaults : public QObject {
    Q_OBJECT

private slots:
    void killedDuringSaves_data();
    void killedDuringSaves();
    void notWritable_data();
    void notWritable();
    void fullFileSystem_data();
    void fullFileSystem();
};

void TestPageFaults::killedDuringSaves_data() {
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<int>("rounds");
    QTest::newRow("small page") << qsizetype(4 << 10) << 40;
    QTest::newRow("8 MiB page") << qsizetype(8 << 20) << 25;
}

// Each round the saver saves over and over and is killed at a random moment of it; the page on
// disk is then the whole old page or the whole new one, and the next round opens it as it is.
void TestPageFaults::killedDuringSaves() {
    QFETCH(qsizetype, size);
    QFETCH(int, rounds);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.html"));
    const QByteArray original = Page(size);
    QVERIFY(Write(path, original));
    const QList<QByteArray> whole = {original, Saved(original, "#10FFF0"),
                                     Saved(original, "#20FFF0")};
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("seed %u", seed);
    QRandomGenerator random(seed);
    for (int round = 0; round < rounds; ++round) {
        QProcess saver;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        saver.setProcessEnvironment(environment);
        saver.start(QStringLiteral(PLIX_PAGE_SAVER), {path, QStringLiteral("1000000")});
        QVERIFY2(saver.waitForStarted(), qPrintable(saver.errorString()));
        QByteArray seen;
        QVERIFY2(WaitForLine(saver, seen, "saved\n", 30000),
                 qPrintable(QString::fromLocal8Bit(seen + saver.readAllStandardError())));
        // A random moment of the saves that follow, none of which has to end first.
        QTest::qWait(int(random.bounded(60)));
        QCOMPARE(::kill(pid_t(saver.processId()), SIGKILL), 0);
        QVERIFY(saver.waitForFinished(10000));
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);
        const QByteArray after = Contents(path);
        QVERIFY2(whole.contains(after),
                 qPrintable(QStringLiteral("round %1: the page holds %2 bytes, not a whole page")
                                .arg(round)
                                .arg(after.size())));
    }
}

void TestPageFaults::notWritable_data() {
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<bool>("pageWritable");
    QTest::newRow("read-only folder") << false << true;
    QTest::newRow("read-only page in a writable folder") << true << false;
}

// The save fails with a message that names the page and the system's reason, and the page on
// disk is untouched. Root writes anything, so as root the saver runs as an unprivileged user.
void TestPageFaults::notWritable() {
    QFETCH(bool, folderWritable);
    QFETCH(bool, pageWritable);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The other user reaches the folder through the test's own.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) |
                                                  QFileDevice::ExeOther | QFileDevice::ExeGroup));
    const QString folder = dir.filePath(QStringLiteral("pages"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/page.html");
    const QByteArray original = Page(4 << 10);
    QVERIFY(Write(path, original));
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkdir(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner));
    if (RunningAsRoot()) {
        for (const QString& owned : {folder, path, runtime})
            QCOMPARE(chown(QFile::encodeName(owned).constData(), kUnprivileged, kUnprivileged), 0);
    }
    QVERIFY(chmod(QFile::encodeName(path).constData(), pageWritable ? 0644 : 0444) == 0);
    QVERIFY(chmod(QFile::encodeName(folder).constData(), folderWritable ? 0755 : 0555) == 0);
    // The test's folder is removed with it, however the case ends.
    const FolderWritableAgain again{folder};

    QProcess saver;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Nothing of the test's own bus or runtime folder, which the other user may not reach.
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("HOME"), runtime);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    saver.setProcessEnvironment(environment);
    QStringList command =
        AsUnprivilegedWhenRoot({QStringLiteral(PLIX_PAGE_SAVER), path, QStringLiteral("1")});
    saver.start(command.takeFirst(), command);
    QVERIFY2(saver.waitForStarted(), qPrintable(saver.errorString()));
    QVERIFY(saver.waitForFinished(30000));
    const QString output = QString::fromLocal8Bit(saver.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(saver.readAllStandardError());
    QCOMPARE(saver.exitStatus(), QProcess::NormalExit);
    QVERIFY2(saver.exitCode() == 1, qPrintable(output + errors));
    QVERIFY2(output.startsWith(QStringLiteral("message: The colors could not be saved to "
                                              "page.html: ")),
             qPrintable(output + errors));
    QVERIFY2(output.contains(QStringLiteral("denied")) ||
                 output.contains(QStringLiteral("not writable")),
             qPrintable(output));
    QVERIFY(!output.contains(QStringLiteral("saved\n")));
    QCOMPARE(Contents(path), original);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"page.html"});
}

void TestPageFaults::fullFileSystem_data() {
    QTest::addColumn<qsizetype>("size");
    // The room left beside the page, as a share of the new page: never all of it.
    QTest::addColumn<double>("room");
    // Smaller than Qt's write buffer, so that a buffered write fails only as the file is closed.
    QTest::newRow("small page, no room") << qsizetype(10 << 10) << 0.0;
    QTest::newRow("small page, room for half") << qsizetype(10 << 10) << 0.5;
    // Larger than the buffer, written past it: the write itself comes up short.
    QTest::newRow("8 MiB page, room for half") << qsizetype(8 << 20) << 0.5;
}

// A tmpfs sized so that the page fits on it and the new page beside it does not: the save fails
// with a message that names the page and the system's reason, the page is as it was, and nothing
// is left beside it. The tmpfs is mounted in a mount namespace of the saver's own, on a folder of
// the test's, and goes with it; where this machine refuses such a namespace, the case is skipped.
void TestPageFaults::fullFileSystem() {
    QFETCH(qsizetype, size);
    QFETCH(double, room);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString mountPoint = dir.filePath(QStringLiteral("tmpfs"));
    QVERIFY(QDir().mkdir(mountPoint));
    const QString refused = TmpfsRefused(mountPoint);
    if (!refused.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no tmpfs in a private mount namespace here: ") + refused));
    const QByteArray original = Page(size);
    const QString source = dir.filePath(QStringLiteral("original.html"));
    QVERIFY(Write(source, original));
    // A tmpfs counts its room in whole memory pages.
    const qsizetype block = sysconf(_SC_PAGESIZE);
    const qsizetype pageBlocks = (original.size() + block - 1) / block;
    const auto roomBlocks = qsizetype(std::floor(double(original.size()) * room / double(block)));
    const QString tmpfsSize = QStringLiteral("%1k").arg((pageBlocks + roomBlocks) * block / 1024);

    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkdir(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner));

    QProcess saver;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    saver.setProcessEnvironment(environment);
    QStringList command = PrivateMountNamespace() + QStringList{QStringLiteral("sh"),
                                                                QStringLiteral("-c"),
                                                                QLatin1String(kSaveOnTmpfs),
                                                                QStringLiteral("sh"),
                                                                tmpfsSize,
                                                                mountPoint,
                                                                source,
                                                                QStringLiteral(PLIX_PAGE_SAVER),
                                                                dir.path()};
    saver.start(command.takeFirst(), command);
    QVERIFY2(saver.waitForStarted(), qPrintable(saver.errorString()));
    QVERIFY(saver.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(saver.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(saver.readAllStandardError());
    QCOMPARE(saver.exitStatus(), QProcess::NormalExit);
    const QString exit = QStringLiteral("exit %1: ").arg(saver.exitCode()) + output + errors;
    // 90 and up: the tmpfs, the page on it, or what is copied out of it, before or after the save.
    QVERIFY2(saver.exitCode() < 90, qPrintable(exit));
    const QByteArray after = Contents(dir.filePath(QStringLiteral("after.html")));
    QVERIFY2(after == original,
             qPrintable(QStringLiteral("the page holds %1 bytes of %2, not the page it was; %3")
                            .arg(after.size())
                            .arg(original.size())
                            .arg(exit)));
    QCOMPARE(Contents(dir.filePath(QStringLiteral("listing"))), QByteArray("page.html\n"));
    QVERIFY2(saver.exitCode() == 1, qPrintable(exit));
    QCOMPARE(output, QStringLiteral("message: The colors could not be saved to page.html: No "
                                    "space left on device.\n"));
}

QTEST_GUILESS_MAIN(TestPageFaults)
#include "tst_page_faults.moc"
