// The program's style draws its scroll bars' grooves in strips with some releases of Qt (so
// that no fill goes to Qt's painting threads); every pixel must be the one Fusion draws.
#include "toolkit/appearance/programstyle.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTest>

#include <memory>

namespace {

enum class Part { None, Slider, SubLine, AddLine, AddPage };

QStyle::SubControl SubControlOf(Part part) {
    switch (part) {
    case Part::Slider:
        return QStyle::SC_ScrollBarSlider;
    case Part::SubLine:
        return QStyle::SC_ScrollBarSubLine;
    case Part::AddLine:
        return QStyle::SC_ScrollBarAddLine;
    case Part::AddPage:
        return QStyle::SC_ScrollBarAddPage;
    case Part::None:
        break;
    }
    return QStyle::SC_None;
}

QPalette DarkPalette() {
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Disabled, QPalette::Button, QColor(0x30, 0x30, 0x30));
    return dark;
}

// One picture of a scroll bar drawn by STYLE as the window draws it: through the widget, whose
// painting the window's region clips (which decides how Qt fills).
QImage Picture(QStyle& style, const QSize& size, qreal scale, int value, Part active, bool sunken,
               bool enabled, bool dark, QImage::Format format) {
    QWidget window;
    window.resize(size + QSize(20, 20));
    QScrollBar bar(Qt::Vertical, &window);
    bar.setStyle(&style);
    bar.setGeometry(QRect(QPoint(10, 10), size));
    bar.setRange(0, 255);
    bar.setPageStep(20);
    bar.setValue(value);
    bar.setEnabled(enabled);
    if (dark)
        bar.setPalette(DarkPalette());
    window.show();
    if (active != Part::None) {
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = Qt::Vertical;
        option.minimum = 0;
        option.maximum = 255;
        option.pageStep = 20;
        option.sliderPosition = option.sliderValue = value;
        const QPoint at =
            style.subControlRect(QStyle::CC_ScrollBar, &option, SubControlOf(active), &bar)
                .center();
        QHoverEvent hover(QEvent::HoverMove, at, bar.mapToGlobal(at), QPointF(at));
        QApplication::sendEvent(&bar, &hover);
        if (sunken) {
            QMouseEvent press(QEvent::MouseButtonPress, at, bar.mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&bar, &press);
        }
    }
    QImage image((QSizeF(size) * scale).toSize(), format);
    image.setDevicePixelRatio(scale);
    image.fill(QColor(0x12, 0x34, 0x56));
    bar.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

} // namespace

class TestProgramStyle : public QObject {
    Q_OBJECT

private slots:
    void scrollBarAsFusionDrawsIt_data();
    void scrollBarAsFusionDrawsIt();
};

void TestProgramStyle::scrollBarAsFusionDrawsIt_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("active"); // Part
    QTest::addColumn<bool>("sunken");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QImage::Format>("format");

    const QSize slider(17, 209); // the main window's sliders
    const auto rgb32 = QImage::Format_RGB32, argb = QImage::Format_ARGB32_Premultiplied;
    const int none = int(Part::None);
    for (const int value : {0, 1, 37, 128, 254, 255})
        QTest::addRow("value %d", value)
            << slider << 1.0 << value << none << false << true << false << rgb32;
    QTest::newRow("thumb under the pointer")
        << slider << 1.0 << 60 << int(Part::Slider) << false << true << false << rgb32;
    QTest::newRow("thumb held") << slider << 1.0 << 60 << int(Part::Slider) << true << true << false
                                << rgb32;
    QTest::newRow("up arrow held")
        << slider << 1.0 << 0 << int(Part::SubLine) << true << true << false << rgb32;
    QTest::newRow("down arrow under the pointer")
        << slider << 1.0 << 255 << int(Part::AddLine) << false << true << false << rgb32;
    QTest::newRow("page below held")
        << slider << 1.0 << 90 << int(Part::AddPage) << true << true << false << rgb32;
    QTest::newRow("disabled") << slider << 1.0 << 200 << none << false << false << false << rgb32;
    QTest::newRow("dark scheme") << slider << 1.0 << 20 << none << false << true << true << rgb32;
    QTest::newRow("dark scheme, disabled")
        << slider << 1.0 << 20 << none << false << false << true << rgb32;
    QTest::newRow("drawn at 2x") << slider << 2.0 << 99 << none << false << true << false << rgb32;
    QTest::newRow("drawn at 3x, dark")
        << slider << 3.0 << 180 << int(Part::Slider) << false << true << true << rgb32;
    QTest::newRow("drawn at 1.5x")
        << slider << 1.5 << 99 << none << false << true << false << rgb32;
    QTest::newRow("with transparency")
        << slider << 1.0 << 140 << none << false << true << false << argb;
    QTest::newRow("just short of a strip")
        << QSize(17, 95) << 1.0 << 3 << none << false << true << false << rgb32;
    QTest::newRow("a strip and one row")
        << QSize(17, 96) << 1.0 << 3 << none << false << true << false << rgb32;
    QTest::newRow("tall and wide")
        << QSize(40, 700) << 1.0 << 77 << none << false << true << false << rgb32;
}

void TestProgramStyle::scrollBarAsFusionDrawsIt() {
    QFETCH(QSize, size);
    QFETCH(qreal, scale);
    QFETCH(int, value);
    QFETCH(int, active);
    QFETCH(bool, sunken);
    QFETCH(bool, enabled);
    QFETCH(bool, dark);
    QFETCH(QImage::Format, format);

    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    plix::ProgramStyle program;
    const QImage expected =
        Picture(*fusion, size, scale, value, Part(active), sunken, enabled, dark, format);
    const QImage drawn =
        Picture(program, size, scale, value, Part(active), sunken, enabled, dark, format);
    QCOMPARE(drawn.size(), expected.size());
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            differing += drawn.pixel(x, y) != expected.pixel(x, y);
    QCOMPARE(differing, 0);
}

QTEST_MAIN(TestProgramStyle)

#include "tst_programstyle.moc"
