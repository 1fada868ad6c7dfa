// The command line's --simulate: the kinds it takes, and the one line and exit status 1 of the
// real program given a kind that is none of them, with no display at all.
#include "toolkit/simulateoption.h"

#include <QProcess>
#include <QTest>

#include <vector>

using namespace plix;

// Lets the enum be a column of the test rows and be fetched from them.
Q_DECLARE_METATYPE(plix::VisionDeficiency)

class TestSimulateOption : public QObject {
    Q_OBJECT

private slots:
    void kinds_data();
    void kinds();
    void unknownKindEndsTheProgram_data();
    void unknownKindEndsTheProgram();
};

void TestSimulateOption::kinds_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<VisionDeficiency>("deficiency");
    // No option at all is valid and means the same as the kind none.
    QTest::newRow("nothing") << QStringList() << true << VisionDeficiency::Normal;
    QTest::newRow("none") << QStringList{"--simulate", "none"} << true << VisionDeficiency::Normal;
    QTest::newRow("protanopia") << QStringList{"--simulate", "protanopia"} << true
                                << VisionDeficiency::Protanopia;
    QTest::newRow("deuteranopia") << QStringList{"--simulate", "deuteranopia"} << true
                                  << VisionDeficiency::Deuteranopia;
    QTest::newRow("tritanopia") << QStringList{"--simulate", "tritanopia"} << true
                                << VisionDeficiency::Tritanopia;
    QTest::newRow("achromatopsia")
        << QStringList{"--simulate", "achromatopsia"} << true << VisionDeficiency::Achromatopsia;
    QTest::newRow("with an equals sign")
        << QStringList{"--simulate=tritanopia"} << true << VisionDeficiency::Tritanopia;
    QTest::newRow("the last counts")
        << QStringList{"--simulate", "protanopia", "--simulate=achromatopsia"} << true
        << VisionDeficiency::Achromatopsia;
    // Arguments that belong to Qt must neither make the option invalid nor hide the kind standing
    // between them.
    QTest::newRow("Qt's own options are left to Qt")
        << QStringList{"-platform", "offscreen", "--simulate", "deuteranopia", "-style=fusion"}
        << true << VisionDeficiency::Deuteranopia;
    // In rows that are not valid the deficiency is just a filler, since kinds() does not compare
    // it for them.
    QTest::newRow("no kind") << QStringList{"--simulate"} << false << VisionDeficiency::Normal;
    QTest::newRow("an empty kind")
        << QStringList{"--simulate="} << false << VisionDeficiency::Normal;
    QTest::newRow("capitals") << QStringList{"--simulate", "Deuteranopia"} << false
                              << VisionDeficiency::Normal;
    // One wrong kind spoils the whole command line, even after a right one.
    QTest::newRow("a wrong one after a right one")
        << QStringList{"--simulate", "tritanopia", "--simulate", "blue"} << false
        << VisionDeficiency::Normal;
    // The name must match whole: --simulated is not taken for --simulate, and its argument is not
    // judged as a kind.
    QTest::newRow("another option of the same start")
        << QStringList{"--simulated", "x"} << true << VisionDeficiency::Normal;
}

void TestSimulateOption::kinds() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, valid);
    QFETCH(VisionDeficiency, deficiency);
    // Owns the bytes that argv points into, so it must outlive argv and stay unchanged once the
    // pointers are taken. The first entry stands in the place of the program's name.
    std::vector<QByteArray> storage{"plix-body"};
    for (const QString& argument : arguments)
        storage.push_back(argument.toUtf8());
    std::vector<const char*> argv;
    for (const QByteArray& argument : storage)
        argv.push_back(argument.constData());
    // Unlike the argv of main, this one has no null pointer at its end, so the count alone tells
    // where the arguments stop.
    const SimulateOption option(static_cast<int>(argv.size()), argv.data());
    QCOMPARE(option.isValid(), valid);
    if (valid) {
        QCOMPARE(option.deficiency(), deficiency);
        QVERIFY(option.error().empty());
    } else {
        // Only the list of kinds at the end is fixed here, so the start of the message may differ
        // between a missing kind and a wrong one.
        QVERIFY(QString::fromStdString(option.error())
                    .endsWith("the kinds are protanopia, deuteranopia, tritanopia, achromatopsia "
                              "and none"));
    }
}

void TestSimulateOption::unknownKindEndsTheProgram_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unknown") << QStringList{"--simulate", "colorblind"};
    QTest::newRow("missing") << QStringList{"--simulate"};
}

// Runs the built program itself, so it covers what the kinds test cannot: the exit status and the
// exact output.
void TestSimulateOption::unknownKindEndsTheProgram() {
    QFETCH(QStringList, arguments);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these Qt has no display to go by. A program that set up its windows before it
    // refused the kind would risk failing with Qt's messages instead of its own line.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PLIX_BODY), arguments);
    // Also fails if the program could not be started, or is still running after a minute.
    QVERIFY(program.waitForFinished(60000));
    // Comes before the exit code, which means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    const QByteArray said = program.readAllStandardError();
    // One newline in all, and that one at the very end, means exactly one complete line.
    QCOMPARE(said.count('\n'), 1);
    QVERIFY(said.endsWith('\n'));
    QVERIFY2(said.startsWith("plix-body: ") &&
                 said.contains("protanopia, deuteranopia, tritanopia, achromatopsia and none"),
             said.constData());
}

// The test itself must run with no display too, and QProcess needs only a core application.
QTEST_GUILESS_MAIN(TestSimulateOption)
#include "tst_simulateoption.moc"
