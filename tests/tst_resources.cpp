// The committed icons and logo are what the resource generator draws, byte for byte, so a change
// to the drawing code shows up as a change to the files the program ships.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The Qt the committed files were drawn with, on Debian 12.
constexpr char kDrawnWithQt[] = "6.4.";

} // namespace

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
    const QByteArray drawnBytes = drawn.readAll(), committedBytes = committed.readAll();
    if (drawnBytes == committedBytes)
        return;
    // Letters and smoothed edges come from the installed fonts and Qt's rasterizer. The files
    // were drawn with Debian 12's, where they must come out byte for byte; on another release
    // the same picture must still come out, give or take the edges of its letters.
    QVERIFY2(!QByteArray(qVersion()).startsWith(kDrawnWithQt),
             "drawn differently from the committed file");
    const QImage drawnImage = QImage::fromData(drawnBytes).convertToFormat(QImage::Format_ARGB32);
    const QImage committedImage =
        QImage::fromData(committedBytes).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(drawnImage.size(), committedImage.size());
    qsizetype differing = 0;
    for (int y = 0; y < drawnImage.height(); ++y)
        for (int x = 0; x < drawnImage.width(); ++x)
            differing += drawnImage.pixel(x, y) != committedImage.pixel(x, y);
    const qsizetype total = qsizetype(drawnImage.width()) * drawnImage.height();
    qInfo("%s: %lld of %lld pixels differ under Qt %s", qPrintable(file),
          static_cast<long long>(differing), static_cast<long long>(total), qVersion());
    QVERIFY2(differing * 100 <= total * 5, "more than the edges of the letters differ");
}

QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
