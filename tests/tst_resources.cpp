// The committed icons and logo are what the resource generator draws, byte for byte, so a change
// to the drawing code shows up as a change to the files the program ships.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestResources : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void drawnAsCommitted_data();
    void drawnAsCommitted();

private:
    QTemporaryDir drawn_;
};

void TestResources::initTestCase() {
    QVERIFY(drawn_.isValid());
    QProcess generator;
    generator.setProcessChannelMode(QProcess::ForwardedChannels);
    generator.start(QStringLiteral(PLIX_GENERATOR), {drawn_.path()});
    QVERIFY(generator.waitForFinished(60000));
    QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(generator.exitCode(), 0);
}

void TestResources::drawnAsCommitted_data() {
    QTest::addColumn<QString>("file");
    const QDir committed(QStringLiteral(PLIX_RESOURCES));
    const QStringList files = committed.entryList(
        {QStringLiteral("*.xpm"), QStringLiteral("*.png"), QStringLiteral("*.bmp")}, QDir::Files,
        QDir::Name);
    QVERIFY(!files.isEmpty());
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << file;
}

void TestResources::drawnAsCommitted() {
    QFETCH(QString, file);
    QFile committed(QDir(QStringLiteral(PLIX_RESOURCES)).filePath(file));
    QFile drawn(QDir(drawn_.path()).filePath(file));
    QVERIFY2(drawn.open(QIODevice::ReadOnly), "the generator does not draw this file");
    QVERIFY(committed.open(QIODevice::ReadOnly));
    QVERIFY2(drawn.readAll() == committed.readAll(), "drawn differently from the committed file");
}

QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
