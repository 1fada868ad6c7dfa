#include "model/bodytag.h"
#include "model/colorgroup.h"
#include "model/pastedcolors.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using namespace plix;

Q_DECLARE_METATYPE(plix::BodyColors)
Q_DECLARE_METATYPE(plix::Rgb)

namespace {

BodyColors Colors(std::initializer_list<Rgb> groups) {
    BodyColors colors{};
    std::copy(groups.begin(), groups.end(), colors.begin());
    return colors;
}

// Reads the five colors back out of a tag text, or nothing if the text has another shape.
std::optional<BodyColors> ParseTag(const QString& tag) {
    static const QRegularExpression shape(
        QStringLiteral("^<body bgcolor=#([0-9A-F]{6}) text=#([0-9A-F]{6}) link=#([0-9A-F]{6}) "
                       "vlink=#([0-9A-F]{6}) alink=#([0-9A-F]{6})></body>$"));
    const auto match = shape.match(tag);
    if (!match.hasMatch())
        return std::nullopt;
    BodyColors colors{};
    for (int group = 0; group < kGroupCount; ++group) {
        const QString digits = match.captured(group + 1);
        auto component = [&](int i) {
            return static_cast<Component>(digits.mid(i * 2, 2).toInt(nullptr, 16));
        };
        colors[group] = {component(0), component(1), component(2)};
    }
    return colors;
}

} // namespace

class TestBodyTag : public QObject {
    Q_OBJECT

private slots:
    void startHx_data();
    void startHx();
    void startHxEveryComponent();
    void buildBodyTag_data();
    void buildBodyTag();
    void buildBodyTagShape_data();
    void buildBodyTagShape();
    void copiedTagReadsBack_data() { buildBodyTagShape_data(); }
    void copiedTagReadsBack();
    void colorValue_data();
    void colorValue();
};

void TestBodyTag::startHx_data() {
    QTest::addColumn<int>("component");
    QTest::addColumn<QString>("digits");
    QTest::newRow("zero") << 0 << "00";
    QTest::newRow("one digit") << 5 << "05";
    QTest::newRow("letter digit") << 10 << "0A";
    QTest::newRow("largest single digit") << 15 << "0F";
    QTest::newRow("smallest two digits") << 16 << "10";
    QTest::newRow("letter then zero") << 160 << "A0";
    QTest::newRow("maximum") << 255 << "FF";
}

void TestBodyTag::startHx() {
    QFETCH(int, component);
    QFETCH(QString, digits);
    QCOMPARE(QString::fromStdString(StartHx(static_cast<Component>(component))), digits);
}

void TestBodyTag::startHxEveryComponent() {
    static const QRegularExpression upperHex(QStringLiteral("^[0-9A-F]{2}$"));
    for (int value = kComponentMin; value <= kComponentMax; ++value) {
        const QString digits = QString::fromStdString(StartHx(static_cast<Component>(value)));
        QVERIFY2(upperHex.match(digits).hasMatch(), qPrintable(digits));
        QCOMPARE(digits.toInt(nullptr, 16), value);
    }
}

void TestBodyTag::buildBodyTag_data() {
    QTest::addColumn<BodyColors>("colors");
    QTest::addColumn<QString>("tag");
    QTest::newRow("defaults")
        << DefaultBodyColors()
        << "<body bgcolor=#FFFFFF text=#000000 link=#000000 vlink=#000000 alink=#000000></body>";
    QTest::newRow("mixed colors")
        << Colors({{0, 128, 255}, {255, 255, 0}, {0, 0, 238}, {85, 26, 139}, {10, 5, 15}})
        << "<body bgcolor=#0080FF text=#FFFF00 link=#0000EE vlink=#551A8B alink=#0A050F></body>";
    QTest::newRow("digits red first, not packed order")
        << Colors({{255, 0, 0}, {0, 0, 255}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}})
        << "<body bgcolor=#FF0000 text=#0000FF link=#000000 vlink=#000000 alink=#000000></body>";
}

void TestBodyTag::buildBodyTag() {
    QFETCH(BodyColors, colors);
    QFETCH(QString, tag);
    QCOMPARE(QString::fromStdString(BuildBodyTag(colors)), tag);
}

void TestBodyTag::buildBodyTagShape_data() {
    QTest::addColumn<BodyColors>("colors");
    const Rgb black{0, 0, 0}, white{255, 255, 255};
    QTest::newRow("all black") << Colors({black, black, black, black, black});
    QTest::newRow("all white") << Colors({white, white, white, white, white});
    QTest::newRow("alternating extremes")
        << Colors({{0, 255, 0}, {255, 0, 255}, {0, 255, 0}, {255, 0, 255}, {0, 255, 0}});
    // A fixed seed keeps the rows the same from run to run.
    QRandomGenerator random(20261222);
    auto component = [&] {
        return static_cast<Component>(random.bounded(256));
    };
    for (int row = 0; row < 200; ++row) {
        BodyColors colors{};
        for (Rgb& rgb : colors)
            rgb = {component(), component(), component()};
        QTest::addRow("random %d", row) << colors;
    }
}

void TestBodyTag::buildBodyTagShape() {
    QFETCH(BodyColors, colors);
    const std::string tag = BuildBodyTag(colors);
    QCOMPARE(tag.size(), std::size_t{83});
    for (char c : tag)
        QVERIFY2(c >= 0x20 && c < 0x7f, "only printable ASCII");
    QVERIFY(tag.front() != ' ' && tag.back() != ' ');
    const auto parsed = ParseTag(QString::fromStdString(tag));
    QVERIFY2(parsed.has_value(), tag.c_str()); // also rules out lower-case hex and line breaks
    QVERIFY(*parsed == colors);
}

// The text Copy gives, pasted back alone or as the body tag of a page, loads the same colors.
void TestBodyTag::copiedTagReadsBack() {
    QFETCH(BodyColors, colors);
    const std::string tag = BuildBodyTag(colors);
    const std::string page =
        "<!DOCTYPE html>\n<html><head><title>Home</title></head>\n" + tag + "\n</html>\n";
    for (const std::string& text : {tag, page}) {
        const PastedColors pasted = ParsePastedColors(text);
        QCOMPARE(pasted.kind, PastedColors::Kind::BodyTag);
        for (int group = 0; group < kGroupCount; ++group) {
            QVERIFY(pasted.groups[group].has_value());
            QCOMPARE(*pasted.groups[group], colors[group]);
        }
    }
}

void TestBodyTag::colorValue_data() {
    QTest::addColumn<Rgb>("rgb");
    QTest::addColumn<quint32>("packed");
    const BodyColors defaults = DefaultBodyColors();
    QTest::newRow("default background is white") << defaults[0] << 16777215u;
    for (int group = 1; group < kGroupCount; ++group)
        QTest::addRow("default %s is black", kColorGroups[group].attribute.data())
            << defaults[group] << 0u;
    QTest::newRow("pure red is the low byte") << Rgb{255, 0, 0} << 255u;
    QTest::newRow("pure green") << Rgb{0, 255, 0} << 65280u;
    QTest::newRow("pure blue is the high byte") << Rgb{0, 0, 255} << 16711680u;
}

void TestBodyTag::colorValue() {
    QFETCH(Rgb, rgb);
    QFETCH(quint32, packed);
    QCOMPARE(PackColorValue(rgb), packed);
}

QTEST_GUILESS_MAIN(TestBodyTag)
#include "tst_bodytag.moc"
