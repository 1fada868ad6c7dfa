// The title Qt's own Wayland title bar is given: plain to Qt's rich-text check, and drawn exactly
// as the true title is.
#include "platform/wayland/decorationtitle.h"

#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <QTest>
#include <QTextDocument>

using plix::DecorationTitle;

namespace {

// The title as a decoration draws it: in a QStaticText of the given format, as Qt's does.
QImage Drawn(const QString& title, Qt::TextFormat format) {
    QImage image(400, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(Qt::black);
    QStaticText text(title);
    text.setTextFormat(format);
    painter.drawStaticText(QPointF(4, 8), text);
    return image;
}

} // namespace

class TestDecorationTitle : public QObject {
    Q_OBJECT

private slots:
    void drawnAsThePlainTitle_data();
    void drawnAsThePlainTitle();
};

void TestDecorationTitle::drawnAsThePlainTitle_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("readAsMarkup"); // by Qt's check, left alone
    QTest::newRow("main window") << QStringLiteral("Plix <body>") << true;
    QTest::newRow("About") << QStringLiteral("About Plix <body>") << true;
    QTest::newRow("Help") << QStringLiteral("Help") << false;
    QTest::newRow("bold tag") << QStringLiteral("<b>bold</b> text") << true;
    QTest::newRow("entity") << QStringLiteral("a &lt; b") << true;
    QTest::newRow("spaced") << QStringLiteral("a < b > c") << true;
    QTest::newRow("no tag") << QStringLiteral("x < 1") << false;
}

void TestDecorationTitle::drawnAsThePlainTitle() {
    QFETCH(QString, title);
    QFETCH(bool, readAsMarkup);
    QCOMPARE(Qt::mightBeRichText(title), readAsMarkup);
    const QString plain = DecorationTitle::PlainForDecoration(title);
    QVERIFY(!Qt::mightBeRichText(plain));
    if (!readAsMarkup)
        QCOMPARE(plain, title);
    const QImage expected = Drawn(title, Qt::PlainText);
    QCOMPARE(Drawn(plain, Qt::AutoText), expected);
    QCOMPARE(Drawn(plain, Qt::PlainText), expected); // a decoration that draws plain text
    if (readAsMarkup)
        QVERIFY(Drawn(title, Qt::AutoText) != expected); // the fault itself
}

QTEST_MAIN(TestDecorationTitle)
#include "tst_decorationtitle.moc"
