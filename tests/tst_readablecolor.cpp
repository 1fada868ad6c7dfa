#include "model/contrast.h"
#include "model/readablecolor.h"
#include "tests/support/colortext.h"

#include <QTest>

using namespace plix;
using namespace plix::test;

Q_DECLARE_METATYPE(plix::Rgb)
Q_DECLARE_METATYPE(std::optional<plix::Rgb>)

class TestReadableColor : public QObject {
    Q_OBJECT

private slots:
    void nearest_data();
    void nearest();
    void nothingWhereItReads_data();
    void nothingWhereItReads();
};

void TestReadableColor::nearest_data() {
    QTest::addColumn<Rgb>("fore");
    QTest::addColumn<Rgb>("background");
    QTest::addColumn<std::optional<Rgb>>("text");
    QTest::addColumn<QString>("gives");
    QTest::newRow("777777 on white is a step darker")
        << Rgb{0x77, 0x77, 0x77} << kWhite << std::optional<Rgb>() << "#767676";
    QTest::newRow("light link on white, black text")
        << Rgb{0x99, 0xCC, 0xFF} << kWhite << std::optional<Rgb>(kBlack) << "#0074E8";
    QTest::newRow("dark text on a dark background grows lighter")
        << Rgb{0x33, 0x33, 0x33} << Rgb{0x22, 0x22, 0x22} << std::optional<Rgb>() << "#898989";
    // AA alone would take #767676, which stands too near the grey text.
    QTest::newRow("a link kept 3:1 from the text")
        << Rgb{0x80, 0x80, 0x80} << kWhite << std::optional<Rgb>(Rgb{0x70, 0x70, 0x70})
        << "#272727";
    // No lightness gives a link both on white beside #333333 text: AA on the background wins.
    QTest::newRow("a link that cannot also stand apart from the text")
        << Rgb{0x80, 0x80, 0x80} << kWhite << std::optional<Rgb>(Rgb{0x33, 0x33, 0x33})
        << "#767676";
    QTest::newRow("only the darkest reads on a mid-grey background")
        << Rgb{0x60, 0x60, 0x60} << Rgb{0x77, 0x77, 0x77} << std::optional<Rgb>() << "#060606";
    QTest::newRow("saturated red keeps its hue")
        << Rgb{0xFF, 0x00, 0x00} << kWhite << std::optional<Rgb>() << "#EE0000";
}

// Each result reads at 4.50:1 at least, as the notes show it, and keeps the hue.
void TestReadableColor::nearest() {
    QFETCH(Rgb, fore);
    QFETCH(Rgb, background);
    QFETCH(std::optional<Rgb>, text);
    QFETCH(QString, gives);
    const std::optional<Rgb> nearest = NearestReadableColor(fore, background, text);
    QVERIFY(nearest);
    QCOMPARE(Hex(*nearest), gives);
    QVERIFY2(ContrastHundredths(*nearest, background) >= kNormalTextAA,
             qPrintable(QString::fromStdString(ContrastRatioText(*nearest, background))));
}

void TestReadableColor::nothingWhereItReads_data() {
    QTest::addColumn<Rgb>("fore");
    QTest::addColumn<Rgb>("background");
    QTest::newRow("black on white") << kBlack << kWhite;
    QTest::newRow("767676 on white") << Rgb{0x76, 0x76, 0x76} << kWhite;
    QTest::newRow("white on black") << kWhite << kBlack;
}

void TestReadableColor::nothingWhereItReads() {
    QFETCH(Rgb, fore);
    QFETCH(Rgb, background);
    QCOMPARE(NearestReadableColor(fore, background), std::nullopt);
    QCOMPARE(NearestReadableColor(fore, background, kBlack), std::nullopt);
}

QTEST_GUILESS_MAIN(TestReadableColor)
#include "tst_readablecolor.moc"
