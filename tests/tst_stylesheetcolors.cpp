#include "model/bodycss.h"
#include "model/stylesheetcolors.h"
#include "tests/support/colortext.h"

#include <QTest>

using namespace plix;
using plix::test::HexDigits;

Q_DECLARE_METATYPE(plix::BodyColors)

namespace {

// The five groups a style sheet gives as "RRGGBB", or "-" for one it leaves alone, blank-
// separated; "none" where nothing loads.
QString Describe(const std::optional<std::array<std::optional<Rgb>, kGroupCount>>& colors) {
    if (!colors)
        return QStringLiteral("none");
    QStringList groups;
    for (const std::optional<Rgb>& group : *colors)
        groups << (group ? HexDigits(*group) : QStringLiteral("-"));
    return groups.join(u' ');
}

const BodyColors kMixed = {
    {{0x10, 0x20, 0x30}, {0xFE, 0xDC, 0xBA}, {0, 0, 0xEE}, {0x55, 0x1A, 0x8B}, {0xFF, 0, 0}}};

} // namespace

class TestStyleSheetColors : public QObject {
    Q_OBJECT

private slots:
    void css_data();
    void css();
    void parse_data();
    void parse();
    void roundTrip_data();
    void roundTrip();
};

void TestStyleSheetColors::css_data() {
    QTest::addColumn<BodyColors>("colors");
    QTest::addColumn<QString>("css");
    QTest::newRow("default") << DefaultBodyColors()
                             << "body { background-color: #FFFFFF; color: #000000; }\n"
                                "a:link { color: #000000; }\n"
                                "a:visited { color: #000000; }\n"
                                "a:active { color: #000000; }\n";
    QTest::newRow("mixed palette") << kMixed
                                   << "body { background-color: #102030; color: #FEDCBA; }\n"
                                      "a:link { color: #0000EE; }\n"
                                      "a:visited { color: #551A8B; }\n"
                                      "a:active { color: #FF0000; }\n";
}

void TestStyleSheetColors::css() {
    QFETCH(BodyColors, colors);
    QFETCH(QString, css);
    QCOMPARE(QString::fromStdString(BuildBodyCss(colors)), css);
}

void TestStyleSheetColors::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("gives");

    QTest::newRow("the copied form") << "body { background-color: #FFFFFF; color: #000000; }\n"
                                        "a:link { color: #0000EE; }\n"
                                        "a:visited { color: #551A8B; }\n"
                                        "a:active { color: #FF0000; }\n"
                                     << "FFFFFF 000000 0000EE 551A8B FF0000";
    QTest::newRow("rules in another order, one line")
        << "a:active{color:#f00}a:link{color:#00e}body{color:#123;background-color:#fff}"
        << "FFFFFF 112233 0000EE - FF0000";
    QTest::newRow("background for the background") << "body {\n  background: #336699;\n}"
                                                   << "336699 - - - -";
    QTest::newRow("blanks, line breaks, comments and case")
        << "/* page */ BODY\n{ /* bg */ Background-Color :\t#AbCdEf ;\n}\nA:Visited { COLOR: "
           "#ABC }"
        << "ABCDEF - - AABBCC -";
    QTest::newRow("one rule for several selectors")
        << "a:link, a:visited,\na:active { color: #0000ee }"
        << "- - 0000EE 0000EE 0000EE";
    QTest::newRow("the later declaration wins")
        << "body { color: #111111 } p { color: #222222 } body { color: #333333; color: #444 }"
        << "- 444444 - - -";
    QTest::newRow("other rules and declarations passed over")
        << "@charset \"utf-8\";\nh1 { color: red }\nbody { margin: 0; color: #010203; font: "
           "12px serif }\na:hover { color: #ffffff }\n@media print { body { color: #000 } }"
        << "- 010203 - - -";
    QTest::newRow("comment never closed runs to the end")
        << "body { color: #123456 } /* a:link { color: #ffffff }"
        << "- 123456 - - -";

    // What loads nothing.
    QTest::newRow("a color name") << "body { background-color: white; color: #000000 }"
                                  << "none";
    QTest::newRow("rgb()") << "a:link { color: rgb(0, 0, 238) }"
                           << "none";
    QTest::newRow("digits without #") << "body { color: 000000 }"
                                      << "none";
    QTest::newRow("four digits") << "body { color: #0000 }"
                                 << "none";
    QTest::newRow("background with more than a color")
        << "body { background: #ffffff url(paper.png) }"
        << "none";
    QTest::newRow("important") << "body { color: #000000 !important }"
                               << "none";
    QTest::newRow("no rule of the five") << "p { color: #000000 } a:hover { color: #ff0000 }"
                                         << "none";
    QTest::newRow("block never closed") << "body { color: #000000"
                                        << "none";
    QTest::newRow("stray brace") << "} body { color: #000000 }"
                                 << "none";
    QTest::newRow("plain text") << "hello"
                                << "none";
    QTest::newRow("empty") << ""
                           << "none";
}

void TestStyleSheetColors::parse() {
    QFETCH(QString, text);
    QFETCH(QString, gives);
    QCOMPARE(Describe(ParseStyleSheetColors(text.toStdString())), gives);
}

void TestStyleSheetColors::roundTrip_data() {
    QTest::addColumn<BodyColors>("colors");
    QTest::newRow("default") << DefaultBodyColors();
    QTest::newRow("mixed palette") << kMixed;
}

// What Copy as CSS gives loads every color back as it was.
void TestStyleSheetColors::roundTrip() {
    QFETCH(BodyColors, colors);
    const auto loaded = ParseStyleSheetColors(BuildBodyCss(colors));
    QVERIFY(loaded);
    for (int group = 0; group < kGroupCount; ++group)
        QCOMPARE((*loaded)[group], std::optional<Rgb>(colors[group]));
}

QTEST_GUILESS_MAIN(TestStyleSheetColors)
#include "tst_stylesheetcolors.moc"
