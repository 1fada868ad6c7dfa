// The command line for scripts, on the real program with no display at all: what it prints on
// each stream and its exit status, for pages from a file and from standard input.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What one run of the program left behind. The status stays -1 when the program did not start, did
// not finish in time or crashed, so such a run fails any comparison with 0 or 1.
struct Outcome {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program to its end with INPUT as its whole standard input, and gives both streams and
// the exit status.
Outcome Run(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these removed, the program inherits neither a display to connect to nor a choice of Qt
    // platform from the session the tests run in.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PLIX_BODY), arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    // Ends the input once the written bytes are through. A program reading standard input to its
    // end would otherwise wait until the timeout.
    process.closeWriteChannel();
    // Two minutes at most. On the early return the destructor of QProcess kills a program that is
    // still running.
    if (!process.waitForFinished(120000))
        return {};
    // After a crash the exit code means nothing, so the default outcome is given instead.
    if (process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Expected where a page sets no color at all. The line break at the end is part of the output
// compared.
constexpr const char* kDefaultTag =
    "<body bgcolor=#FFFFFF text=#000000 link=#0000EE vlink=#551A8B alink=#FF0000></body>\n";

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Runs before the other tests; if it fails, Qt Test skips them, so none writes to a folder
    // that does not exist.
    void initTestCase() { QVERIFY(dir_.isValid()); }
    void printsWhatAPageGives_data();
    void printsWhatAPageGives();
    void refusesPages_data();
    void refusesPages();
    void helpAndVersion_data();
    void helpAndVersion();

private:
    // Gives the path of a new file holding BYTES, or an empty string if it cannot be written in
    // full. The counter gives each page a name of its own, from page1.html on. The file is closed,
    // and so flushed, on return, before the program opens it.
    QString Write(const QByteArray& bytes) {
        const QString path = dir_.filePath(QStringLiteral("page%1.html").arg(++pages_));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return path;
    }

    QTemporaryDir dir_;
    int pages_ = 0;
};

void TestCommandLine::printsWhatAPageGives_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("fromInput");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("printed");

    // Mixes the accepted spellings: a quoted three-digit color, where #abc becomes AABBCC, and an
    // upper-case attribute without quotes or '#'. The three attributes left out must come back
    // with their default colors.
    const QByteArray page = "<!DOCTYPE html><title>x</title><body bgcolor=\"#abc\" LINK=123456>";
    QTest::newRow("tag from a file")
        << "--tag" << false << page
        << QByteArray("<body bgcolor=#AABBCC text=#000000 link=#123456 vlink=#551A8B "
                      "alink=#FF0000></body>\n");
    QTest::newRow("tag from standard input")
        << "--tag" << true << page
        << QByteArray("<body bgcolor=#AABBCC text=#000000 link=#123456 vlink=#551A8B "
                      "alink=#FF0000></body>\n");
    QTest::newRow("css from a file") << "--css" << false << page
                                     << QByteArray("body { background-color: #AABBCC; color: "
                                                   "#000000; }\na:link { color: #123456; }\n"
                                                   "a:visited { color: #551A8B; }\na:active { "
                                                   "color: #FF0000; }\n");
    QTest::newRow("no body tag: the browser's colors")
        << "--tag" << false << QByteArray("<p>hi") << QByteArray(kDefaultTag);
    QTest::newRow("empty input") << "--tag" << true << QByteArray() << QByteArray(kDefaultTag);
    // The length is given because the text holds zero bytes, at the first of which a plain C
    // string would end: 2 bytes of byte order mark and 16 characters of 2 bytes make 34.
    QTest::newRow("utf-16 page")
        << "--tag" << false
        << QByteArray("\xFF\xFE<\0b\0o\0d\0y\0 \0t\0e\0x\0t\0=\0#\0f\0f\0f\0>\0", 34)
        << QByteArray("<body bgcolor=#FFFFFF text=#FFFFFF link=#0000EE vlink=#551A8B "
                      "alink=#FF0000></body>\n");
}

void TestCommandLine::printsWhatAPageGives() {
    QFETCH(QString, option);
    QFETCH(bool, fromInput);
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, printed);
    const QString path = fromInput ? QStringLiteral("-") : Write(page);
    const Outcome outcome = Run({option, path}, fromInput ? page : QByteArray());
    // Compared before the output, so that a failing run shows the program's own message first.
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.out, printed);
    QCOMPARE(outcome.status, 0);
}

// In the arguments, %1 stands for the temporary folder and %2 for the file the row's page is
// written to; refusesPages() fills them in.
void TestCommandLine::refusesPages_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("says");

    QTest::newRow("missing file") << QStringList{"--tag", "%1/none.html"} << QByteArray()
                                  << QByteArray("none.html cannot be opened");
    QTest::newRow("a folder") << QStringList{"--css", "%1"} << QByteArray()
                              << QByteArray("cannot be");
    QTest::newRow("refused encoding")
        << QStringList{"--tag", "%2"} << QByteArray("<meta charset=iso-2022-jp><body>")
        << QByteArray("ISO-2022-JP");
    QTest::newRow("refused color")
        << QStringList{"--tag", "%2"} << QByteArray("<body vlink=purple>")
        << QByteArray("vlink attribute");
    QTest::newRow("option without its page")
        << QStringList{"--tag"} << QByteArray() << QByteArray("--tag");
    QTest::newRow("unknown option") << QStringList{"--tag", "%2", "--frobnicate"}
                                    << QByteArray("<body>") << QByteArray("frobnicate");
}

void TestCommandLine::refusesPages() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, says);
    // Rows with an empty page get no file, so they must not use %2, which would become an empty
    // argument.
    const QString written = page.isEmpty() ? QString() : Write(page);
    for (QString& argument : arguments)
        argument = argument.replace(QStringLiteral("%1"), dir_.path())
                       .replace(QStringLiteral("%2"), written);
    const Outcome outcome = Run(arguments);
    QCOMPARE(outcome.status, 1);
    // A script that captures the output must get nothing at all from a refused page, not part of a
    // result.
    QCOMPARE(outcome.out, QByteArray());
    // Exactly one line: the only line break is the one at the end.
    QVERIFY2(outcome.err.startsWith("plix-body: ") && outcome.err.endsWith('\n') &&
                 outcome.err.count('\n') == 1,
             outcome.err.constData());
    QVERIFY2(outcome.err.contains(says), outcome.err.constData());
}

void TestCommandLine::helpAndVersion_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("says");
    QTest::newRow("--help") << "--help" << QByteArray("--tag <PAGE>");
    QTest::newRow("-h") << "-h" << QByteArray("--css <PAGE>");
    // PLIX_VERSION is a string literal that the compiler joins to its neighbors, so the expected
    // text follows the version being built.
    QTest::newRow("--version") << "--version" << QByteArray("plix-body " PLIX_VERSION "\n");
    QTest::newRow("-v") << "-v" << QByteArray("plix-body " PLIX_VERSION "\n");
}

void TestCommandLine::helpAndVersion() {
    QFETCH(QString, option);
    QFETCH(QByteArray, says);
    const Outcome outcome = Run({option});
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.err, QByteArray());
    // Only a part has to match, which leaves the rest of the help text free to change.
    QVERIFY2(outcome.out.contains(says), outcome.out.constData());
}

// No GUI application is needed: the waitFor calls in Run() drive the process without a running
// event loop.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
