// Qt hands large fills to a pool of threads and waits for them; the program paints them with
// one thread at most, and ends with one line rather than a core dump when the system refuses it
// memory. Each row runs this program again as a child that does one thing, with the program's
// preparation or without it.
#include "platform/process/threadshortage.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

constexpr const char* kChildSwitch = "--child";

int ThreadCount() {
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

// Paints what the main window paints at the same size, a slider's gradient groove and a blended
// fill, twice, and says how many threads each round left beside those the application made.
int PaintAndCount(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const int before = ThreadCount();
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    for (int round = 0; round < 2; ++round) {
        QPainter painter(&image);
        QLinearGradient groove(0, 0, 17, 0);
        groove.setColorAt(0, Qt::lightGray);
        groove.setColorAt(1, Qt::gray);
        painter.fillRect(QRect(0, 0, 17, 400), groove);
        painter.fillRect(QRect(17, 0, 383, 400), QColor(10, 20, 30, 128));
        std::printf("round %d: %d\n", round + 1, ThreadCount() - before);
    }
    return 0;
}

int Child(const char* what, int argc, char* argv[]) {
    if (std::strcmp(what, "paint-as-qt") == 0)
        return PaintAndCount(argc, argv);
    plix::ThreadShortage::Prepare();
    if (std::strcmp(what, "paint") == 0)
        return PaintAndCount(argc, argv);
    if (std::strcmp(what, "memory") == 0)
        throw std::bad_alloc();
    if (std::strcmp(what, "fault") == 0) {
        const rlimit noCore{0, 0}; // the abort leaves no core file behind
        ::setrlimit(RLIMIT_CORE, &noCore);
        throw std::runtime_error("a fault of the program's own");
    }
    return 2;
}

struct Run {
    QProcess::ExitStatus status;
    int code;
    QString out;
    QString err;
};

Run RunChild(const QString& what) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_NO_GUI_THREADPOOL")); // as Qt starts on its own
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildSwitch), what});
    if (!child.waitForFinished(60000))
        child.kill();
    return {child.exitStatus(), child.exitCode(),
            QString::fromLocal8Bit(child.readAllStandardOutput()),
            QString::fromLocal8Bit(child.readAllStandardError())};
}

// The threads that "round N: T" lines give, in order.
QList<int> Rounds(const QString& out) {
    QList<int> threads;
    static const QRegularExpression line(QStringLiteral("^round \\d+: (\\d+)$"),
                                         QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(out); it.hasNext();)
        threads << it.next().captured(1).toInt();
    return threads;
}

} // namespace

class TestThreadShortage : public QObject {
    Q_OBJECT

private slots:
    void paintingThreads();
    void end_data();
    void end();
};

void TestThreadShortage::paintingThreads() {
    const Run prepared = RunChild(QStringLiteral("paint"));
    QCOMPARE(prepared.code, 0);
    const QList<int> threads = Rounds(prepared.out);
    QCOMPARE(threads.size(), 2);
    QVERIFY2(threads[0] <= 1, qPrintable(prepared.out));
    QCOMPARE(threads[1], threads[0]); // kept, and no other asked for
    // The fills are ones Qt hands to its threads: on its own, it makes more than one for them.
    if (QThread::idealThreadCount() > 1) {
        const QList<int> alone = Rounds(RunChild(QStringLiteral("paint-as-qt")).out);
        QCOMPARE(alone.size(), 2);
        QVERIFY2(alone[1] > 1, "Qt on its own paints these fills on more than one thread");
    }
}

void TestThreadShortage::end_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("crashes");
    QTest::addColumn<QString>("says");
    QTest::newRow("memory refused: one line, status 1")
        << "memory" << false
        << "plix-body: the system refused the memory the program needs, so it cannot go on; "
           "raise the address-space limit (ulimit -v) or free memory\n";
    // A fault of the program's own still aborts, named as the runtime names it.
    QTest::newRow("any other exception: aborts")
        << "fault" << true << "a fault of the program's own";
}

void TestThreadShortage::end() {
    QFETCH(QString, what);
    QFETCH(bool, crashes);
    QFETCH(QString, says);
    const Run run = RunChild(what);
    if (crashes) {
        QCOMPARE(run.status, QProcess::CrashExit);
        QVERIFY2(run.err.contains(says), qPrintable(run.err));
    } else {
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.code, 1);
        QCOMPARE(run.err, says);
    }
}

int main(int argc, char* argv[]) {
    if (argc >= 3 && std::strcmp(argv[1], kChildSwitch) == 0)
        return Child(argv[2], argc, argv);
    QCoreApplication app(argc, argv);
    TestThreadShortage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_threadshortage.moc"
