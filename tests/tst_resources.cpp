// The committed icons and logo are what the resource generator draws, byte for byte, so a change
// to the drawing code shows up as a change to the files the program ships.
#include "toolkit/window/resourceimage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

#include <array>
#include <cmath>

namespace {

// The Qt the committed files were drawn with, on Debian 12.
constexpr char kDrawnWithQt[] = "6.4.";

// A committed or drawn picture, whichever form it has.
QImage Picture(const QString& file, const QByteArray& bytes) {
    const QImage image = file.endsWith(QStringLiteral(".indexed")) ? plix::IndexedImage(bytes)
                                                                   : QImage::fromData(bytes);
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestResources : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void drawnAsCommitted_data();
    void drawnAsCommitted();
    void themeIconsAsTheWindowIcons_data();
    void themeIconsAsTheWindowIcons();
    void themeIconsAtEverySize_data();
    void themeIconsAtEverySize();
    void indexedRefusesDamage_data();
    void indexedRefusesDamage();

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
    const QStringList files =
        committed.entryList({QStringLiteral("*.indexed"), QStringLiteral("*.png"),
                             QStringLiteral("*.bmp"), QStringLiteral("*.svg")},
                            QDir::Files, QDir::Name);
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
    // Written as text, with nothing of the fonts or the rasterizer in it.
    QVERIFY2(!file.endsWith(QStringLiteral(".svg")), "drawn differently from the committed file");
    // Letters and smoothed edges come from the installed fonts and Qt's rasterizer. The files
    // were drawn with Debian 12's, where they must come out byte for byte; on another release
    // the same picture must still come out, give or take the edges of its letters.
    QVERIFY2(!QByteArray(qVersion()).startsWith(kDrawnWithQt),
             "drawn differently from the committed file");
    const QImage drawnImage = Picture(file, drawnBytes);
    const QImage committedImage = Picture(file, committedBytes);
    QVERIFY(!committedImage.isNull());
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

namespace {

QByteArray Committed(const QString& file) {
    QFile committed(QDir(QStringLiteral(PLIX_RESOURCES)).filePath(file));
    return committed.open(QIODevice::ReadOnly) ? committed.readAll() : QByteArray();
}

} // namespace

// The desktop's icons are the windows' wheel drawn smooth: the same disc and rim, and the same
// hue in each part of the wheel, where the windows' icons dither between two hues.
void TestResources::themeIconsAsTheWindowIcons_data() {
    QTest::addColumn<int>("size");
    for (const int size : {32, 64, 128})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void TestResources::themeIconsAsTheWindowIcons() {
    QFETCH(int, size);
    const QString base = QStringLiteral("plix-body-%1").arg(size);
    const QImage indexed =
        Picture(base + QStringLiteral(".indexed"), Committed(base + QStringLiteral(".indexed")));
    const QImage png =
        Picture(base + QStringLiteral(".png"), Committed(base + QStringLiteral(".png")));
    QCOMPARE(indexed.size(), QSize(size, size));
    QCOMPARE(png.size(), QSize(size, size));
    QCOMPARE(qAlpha(png.pixel(0, 0)), 0);
    // Twelve sectors of the wheel, each averaged inside the rim: within a few steps of each other.
    constexpr int kSectors = 12;
    std::array<std::array<double, 3>, kSectors> sumIndexed{}, sumPng{};
    std::array<int, kSectors> count{};
    qsizetype shapeDiffers = 0;
    const double centre = (size - 1) / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            shapeDiffers +=
                (qAlpha(indexed.pixel(x, y)) >= 128) != (qAlpha(png.pixel(x, y)) >= 128);
            const double dx = x - centre, dy = y - centre;
            const double r = std::hypot(dx, dy);
            if (r < size / 8.0 || r > size / 2.0 - size / 8.0)
                continue;
            double turn = std::atan2(-dy, dx) / (2 * M_PI);
            if (turn < 0)
                turn += 1;
            const int sector = std::min(kSectors - 1, static_cast<int>(turn * kSectors));
            const QRgb a = indexed.pixel(x, y), b = png.pixel(x, y);
            sumIndexed[sector] = {sumIndexed[sector][0] + qRed(a),
                                  sumIndexed[sector][1] + qGreen(a),
                                  sumIndexed[sector][2] + qBlue(a)};
            sumPng[sector] = {sumPng[sector][0] + qRed(b), sumPng[sector][1] + qGreen(b),
                              sumPng[sector][2] + qBlue(b)};
            ++count[sector];
        }
    }
    QVERIFY2(shapeDiffers * 100 <= qsizetype(size) * size * 3, "the same disc");
    for (int sector = 0; sector < kSectors; ++sector) {
        QVERIFY(count[sector] > 0);
        for (int channel = 0; channel < 3; ++channel) {
            const double difference =
                std::abs(sumIndexed[sector][channel] - sumPng[sector][channel]) / count[sector];
            QVERIFY2(difference < 24, qPrintable(QStringLiteral("sector %1 channel %2: %3")
                                                     .arg(sector)
                                                     .arg(channel)
                                                     .arg(difference)));
        }
    }
}

// Every size the icon theme asks for is there, square, with a transparent corner.
void TestResources::themeIconsAtEverySize_data() {
    QTest::addColumn<int>("size");
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void TestResources::themeIconsAtEverySize() {
    QFETCH(int, size);
    const QString file = QStringLiteral("plix-body-%1.png").arg(size);
    const QImage png = Picture(file, Committed(file));
    QCOMPARE(png.size(), QSize(size, size));
    QCOMPARE(qAlpha(png.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(png.pixel(size / 2, size / 2)), 255);
}

// A picture cut short, one byte too long, or with an index past its colors is no picture at all,
// rather than one read from beyond its bytes.
void TestResources::indexedRefusesDamage_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = Committed(QStringLiteral("about-32.indexed"));
    QVERIFY(!plix::IndexedImage(good).isNull());
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header only") << good.left(5);
    QTest::newRow("last pixel missing") << good.chopped(1);
    QTest::newRow("one byte too many") << good + '\0';
    QByteArray wide = good;
    wide[1] = char(33);
    QTest::newRow("wider than its pixels") << wide;
    QByteArray zero = good;
    zero[0] = zero[1] = 0;
    QTest::newRow("no width") << zero;
    QByteArray index = good;
    index[index.size() - 1] = char(good[4]);
    QTest::newRow("index past the colors") << index;
}

void TestResources::indexedRefusesDamage() {
    QFETCH(QByteArray, bytes);
    QVERIFY(plix::IndexedImage(bytes).isNull());
}

QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
