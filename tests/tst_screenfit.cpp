// Where a window opens when its stored place would put it, with its frame, off the screen's
// available area.
#include "toolkit/window/screenfit.h"

#include <QTest>

using plix::FittedTopLeft;

class TestScreenFit : public QObject {
    Q_OBJECT

private slots:
    void fitted_data();
    void fitted();
};

void TestScreenFit::fitted_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("topLeft");
    const QRect screen(0, 0, 1280, 1024);
    QTest::newRow("fits: stays") << QRect(222, 310, 600, 500) << screen << QPoint(222, 310);
    // 680 + 600 is exactly 1280, so a check that is off by one would move this frame.
    QTest::newRow("fits exactly at the right edge")
        << QRect(680, 0, 600, 500) << screen << QPoint(680, 0);
    // 222 + 1202 is 1424, which is 144 over 1280, and 222 - 144 gives 78.
    QTest::newRow("off the right edge: moves left by what is over")
        << QRect(222, 310, 1202, 548) << screen << QPoint(78, 310);
    QTest::newRow("off the bottom edge") << QRect(100, 900, 300, 200) << screen << QPoint(100, 824);
    QTest::newRow("off the left and top edges")
        << QRect(-50, -20, 300, 200) << screen << QPoint(0, 0);
    // Each axis is fitted by itself: the width cannot fit, so x becomes 0, while 492 + 750 is 218
    // over 1024 and y becomes 274.
    QTest::newRow("wider than the area: to its left edge")
        << QRect(456, 492, 1383, 750) << screen << QPoint(0, 274);
    QTest::newRow("larger than the area: to its top left")
        << QRect(300, 300, 1400, 1100) << screen << QPoint(0, 0);
    // A panel at the top and one at the left leave a smaller area.
    const QRect panels(64, 32, 1216, 992);
    QTest::newRow("under a panel: below it")
        << QRect(111, 10, 300, 200) << panels << QPoint(111, 32);
    QTest::newRow("larger than the area beside panels: to the area's top left")
        << QRect(10, 10, 1300, 1000) << panels << QPoint(64, 32);
    // The area's right edge is 1280 + 1280 = 2560. The frame ends at 2800, 240 over, so x becomes
    // 2260.
    QTest::newRow("a second screen to the right")
        << QRect(2500, 100, 300, 200) << QRect(1280, 0, 1280, 1024) << QPoint(2260, 100);
}

void TestScreenFit::fitted() {
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, topLeft);
    QCOMPARE(FittedTopLeft(frame, available), topLeft);
}

// Only rectangles are computed, so no application object is needed.
QTEST_APPLESS_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
