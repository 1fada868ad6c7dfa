// A page saved where the test process itself cannot stand: the program killed outright in the
// middle of saves, again and again, and a page in a folder or a file its user may not write.
// Both run plix-page-saver, which opens the page as the window does and saves colors into it.
#include "tests/support/filebytes.h"
#include "tests/support/unprivileged.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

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

} // namespace

class TestPageFaults : public QObject {
    Q_OBJECT

private slots:
    void killedDuringSaves_data();
    void killedDuringSaves();
    void notWritable_data();
    void notWritable();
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

QTEST_GUILESS_MAIN(TestPageFaults)
#include "tst_page_faults.moc"
