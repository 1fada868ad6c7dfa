// What a text pasted into the main window loads: a lone color, or the colors a browser gives
// the body of a pasted page. The colors of every page in these tables are those headless
// Chromium computes for the same page (its body's background and text, a link's color, and its
// reading of each color attribute); a row the program refuses on purpose says what the browser
// reads instead. Which body tags of a page count is the reader's, tested in tst_htmlbody.
#include "html/htmlbody.h"
#include "model/contrast.h"
#include "model/pastedcolors.h"
#include "nearthresholdpairs.h"
#include "tests/support/colortext.h"

#include <QTest>

#include <stdexcept>

using namespace plix;
using plix::test::Hex;
using plix::test::HexDigits;

// Needed for addColumn<Rgb> and QFETCH to carry a color through a test table. The macro
// specializes a Qt template, so it stands at global scope and names the type in full.
Q_DECLARE_METATYPE(plix::Rgb)

namespace {

// How a test row writes what a paste gives: "none", "#RRGGBB" for a lone color, or the five
// groups of a body as "RRGGBB" or "-" for a group the page leaves alone, blank-separated.
QString Describe(const PastedColors& pasted) {
    // The two early returns leave only a body tag to reach the loop below. The switch has no
    // default, so a compiler can warn when a new kind is added and not written out here.
    switch (pasted.kind) {
    case PastedColors::Kind::None:
        return QStringLiteral("none");
    case PastedColors::Kind::OneColor:
        return Hex(pasted.color);
    case PastedColors::Kind::BodyTag:
        break;
    }
    QStringList groups;
    // The position of a group is its only label in the result, so an absent color still takes a
    // place as "-". With a text color alone the string is "- 111111 - - -". The order the tables
    // expect is bgcolor, text, link, vlink, alink.
    for (const std::optional<Rgb>& group : pasted.groups)
        groups << (group ? HexDigits(*group) : QStringLiteral("-"));
    return groups.join(u' ');
}

QString Read(std::string_view text) {
    return Describe(ParsePastedColors(text));
}

// The length is passed on explicitly because a page may hold a NUL byte, as one row of valueForms
// does. Built from the bare pointer, the view would end there and the row would test a shorter
// page.
QString Read(const QByteArray& page) {
    return Read(std::string_view(page.constData(), static_cast<std::size_t>(page.size())));
}

// Splits a number written 0xRRGGBB: 0x2671E5 gives 0x26, 0x71 and 0xE5. Red is not masked, so the
// argument must fit in 24 bits; a higher bit would end up in red.
Rgb Color(std::uint32_t rgb) {
    return {static_cast<Component>(rgb >> 16), static_cast<Component>((rgb >> 8) & 0xFF),
            static_cast<Component>(rgb & 0xFF)};
}

} // namespace

// Qt Test runs each private slot as a test and first calls the slot of the same name ending in
// _data to fill its table. The two are tied by name alone, so a rename must change both. A test
// body runs once for each row and fetches the columns by name.
class TestPastedColors : public QObject {
    Q_OBJECT

private slots:
    void loneColor_data();
    void loneColor();
    void valueForms_data();
    void valueForms();

    void contrast_data();
    void contrast();
    void nearThresholds_data();
    void nearThresholds();
    void notes_data();
    void notes();
    void componentsOutsideTheRange_data();
    void componentsOutsideTheRange();

private:
    // These two stay out of the slots section, or Qt Test would run them as tests of their own.
    void addPageColumns();
    void comparePage();
};

// The names and types here must match the QFETCH lines in comparePage(), which looks the columns
// up at run time, not at compile time.
void TestPastedColors::addPageColumns() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("gives");
}

// Works on the current row of whichever test calls it. A failed QCOMPARE or QVERIFY returns from
// this function only, not from the caller, so code added after the call would still run on a
// failed row.
void TestPastedColors::comparePage() {
    QFETCH(QByteArray, page);
    QFETCH(QString, gives);
    QCOMPARE(Read(page), gives);
    // A page without svg, math, template or frameset tags is read from its tokens alone; the
    // tree builder must find the same.
    const std::string_view text(page.constData(), static_cast<std::size_t>(page.size()));
    // This holds for the refused rows as well: it compares what the two readings find in the page,
    // before the question of whether the colors are accepted.
    QVERIFY(HtmlBody::Read(text) == HtmlBody::Read(text, HtmlBody::Reading::TreeBuilder));
}

// A lone color is a hash with exactly three or six hex digits, with blanks allowed around it but
// not inside. It is stricter than a body attribute, where the hash may be missing.
void TestPastedColors::loneColor_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("gives");
    // Qt Test stores a plain string literal as a QString, so these rows need no conversion to fit
    // their columns.
    QTest::newRow("six digits") << "#336699"
                                << "#336699";
    QTest::newRow("lower-case digits") << "#aBcDeF"
                                       << "#ABCDEF";
    // Each digit is doubled, so a, b and c become AA, BB and CC, not 0A, 0B and 0C.
    QTest::newRow("three digits double") << "#abc"
                                         << "#AABBCC";
    QTest::newRow("blanks around") << " \t#0A0B0C\n"
                                   << "#0A0B0C";
    QTest::newRow("black and white") << "#000"
                                     << "#000000";
    // The same six digits are accepted as an attribute value; see "six digits without hash" in
    // valueForms.
    QTest::newRow("no hash is no lone color") << "336699"
                                              << "none";
    QTest::newRow("five digits") << "#12345"
                                 << "none";
    QTest::newRow("seven digits") << "#1234567"
                                  << "none";
    QTest::newRow("four digits") << "#1234"
                                 << "none";
    QTest::newRow("not hex") << "#12345G"
                             << "none";
    QTest::newRow("two hashes") << "##123456"
                                << "none";
    QTest::newRow("color name") << "red"
                                << "none";
    QTest::newRow("legacy nonsense") << "chucknorris"
                                     << "none";
    QTest::newRow("css rgb") << "rgb(1, 2, 3)"
                             << "none";
    // The whole text has to be the color. A valid one is not searched for within a longer text.
    QTest::newRow("lone color inside other text") << "color: #336699;"
                                                  << "none";
    QTest::newRow("blank inside") << "#336 699"
                                  << "none";
    QTest::newRow("digits") << "12"
                            << "none";
    QTest::newRow("empty") << ""
                           << "none";
}

void TestPastedColors::loneColor() {
    QFETCH(QString, text);
    QFETCH(QString, gives);
    // The temporary std::string lives until the end of the whole comparison, and Read returns a
    // QString of its own, so the view passed on never outlives its bytes.
    QCOMPARE(Read(text.toStdString()), gives);
}

// The forms of a value: those the program takes, as a browser reads them, and those it refuses
// whole, loading nothing of the page.
void TestPastedColors::valueForms_data() {
    // The page column holds a QByteArray, so rows wrap their page in QByteArrayLiteral; a bare
    // literal would be stored as a QString and not match the column. The literal also keeps an
    // embedded NUL, since its size comes from the array and not from a search for the end.
    addPageColumns();
    // Names all five colors with different values, so two groups swapped by mistake would show
    // here.
    QTest::newRow("own copied tag")
        << QByteArrayLiteral("<body bgcolor=#0080FF text=#FFFF00 link=#0000EE vlink=#551A8B "
                             "alink=#0A050F></body>")
        << "0080FF FFFF00 0000EE 551A8B 0A050F";
    QTest::newRow("double quotes, any order")
        << QByteArrayLiteral(R"(<body text="#336699" bgcolor="#FFFFFF">)") << "FFFFFF 336699 - - -";
    QTest::newRow("single quotes and no hash")
        << QByteArrayLiteral("<body link='0000ee' vlink='551a8b'>") << "- - 0000EE 551A8B -";
    QTest::newRow("tag and names in any case")
        << QByteArrayLiteral("<BODY BGCOLOR=#abc ALink=#F00>") << "AABBCC - - - FF0000";
    QTest::newRow("blanks inside quotes and around =")
        << QByteArrayLiteral("<body bgcolor = \" #123456 \"\n text\t=\t'#654321'>")
        << "123456 654321 - - -";
    QTest::newRow("other attributes passed over")
        << QByteArrayLiteral(
               R"x(<body class="page" onload="go()" data-x=1 bgcolor=#010203 hidden>)x")
        << "010203 - - - -";
    QTest::newRow("first of two of one name")
        << QByteArrayLiteral("<body text=#111111 text=#222222>") << "- 111111 - - -";
    QTest::newRow("self-closing slash")
        << QByteArrayLiteral("<body bgcolor='#123'/>") << "112233 - - - -";
    QTest::newRow("body of a whole page")
        << QByteArrayLiteral(
               "<!DOCTYPE html>\n<html><head><title>x</title></head>\n"
               "<body bgcolor=\"#000000\" text=\"#FFFFFF\">\n<p>hi</p>\n</body></html>")
        << "000000 FFFFFF - - -";
    // The later tag does not override a color the first one set. It still counts, though: see "a
    // bad color in a later body tag".
    QTest::newRow("first body tag of a page")
        << QByteArrayLiteral("<body text=#111><p></p><body text=#222>") << "- 111111 - - -";
    QTest::newRow("tag inside a comment passed over")
        << QByteArrayLiteral("<!-- <body text=#999999> --><body text=#111111>") << "- 111111 - - -";
    QTest::newRow("no colors named") << QByteArrayLiteral("<body>") << "- - - - -";
    QTest::newRow("tbody is no body") << QByteArrayLiteral("<tbody bgcolor=#123456>") << "none";
    QTest::newRow("bodyx is no body") << QByteArrayLiteral("<bodyx bgcolor=#123456>") << "none";
    QTest::newRow("decimal reference")
        << QByteArrayLiteral(R"(<body bgcolor="&#35;ff0000">)") << "FF0000 - - - -";
    QTest::newRow("hex reference")
        << QByteArrayLiteral(R"(<body bgcolor="&#x23;00ff00" text="&#X23;0000FF">)")
        << "00FF00 0000FF - - -";
    // Reference 51 is the character 3, so "#12&#51;456" decodes to #123456. References must be
    // decoded before the digits are counted.
    QTest::newRow("named reference")
        << QByteArrayLiteral(R"(<body bgcolor="&num;ABCDEF" text="#12&#51;456">)")
        << "ABCDEF 123456 - - -";
    // The number ends at the first character that is no decimal digit: 35 is read, giving the
    // hash, and ff0000 follows as the color.
    QTest::newRow("reference without semicolon")
        << QByteArrayLiteral(R"(<body bgcolor="&#35ff0000">)") << "FF0000 - - - -";
    QTest::newRow("tab and line feed references")
        << QByteArrayLiteral(R"(<body bgcolor="&Tab;#102030&NewLine;">)") << "102030 - - - -";
    QTest::newRow("blanks around")
        << QByteArrayLiteral("<body bgcolor=\" #102031 \" text=\"\t#405060\n\">")
        << "102031 405060 - - -";
    QTest::newRow("carriage returns around")
        << QByteArrayLiteral("<body bgcolor=\"\r#00002F\r\">") << "00002F - - - -";
    // Without a hash each digit is a whole component with a leading zero: fff gives 0F 0F 0F and
    // 09f gives 00 09 0F. The next row has the same digits with a hash, where they double to FF.
    QTest::newRow("three digits without hash")
        << QByteArrayLiteral(R"(<html><body bgcolor=fff text=abc link=09f>)")
        << "0F0F0F 0A0B0C 00090F - -";
    QTest::newRow("three digits with hash")
        << QByteArrayLiteral(R"(<html><body bgcolor=#fff text=#abc>)") << "FFFFFF AABBCC - - -";
    QTest::newRow("six digits without hash")
        << QByteArrayLiteral(R"(<html><body bgcolor="ffcc00" text=336699>)")
        << "FFCC00 336699 - - -";
    QTest::newRow("quoted slash") << QByteArrayLiteral(R"(<body bgcolor='#ff0001'/>)")
                                  << "FF0001 - - - -";
    QTest::newRow("tag and names in capitals")
        << QByteArrayLiteral(R"(<HTML><BODY BGCOLOR="#ABCABC" TEXT=#DEFDEF>)")
        << "ABCABC DEFDEF - - -";
    QTest::newRow("first of two bgcolors")
        << QByteArrayLiteral(R"(<body bgcolor="#111111" bgcolor="#222222">)") << "111111 - - - -";
    // The bytes C2 A0 are the no-break space in UTF-8. It is not one of the blanks dropped around
    // a value, so the value does not start with the hash.
    QTest::newRow("no-break space before") << QByteArrayLiteral("<body bgcolor=\""
                                                                "\xC2"
                                                                ""
                                                                "\xA0"
                                                                "#102032\">")
                                           << "none"; // a browser reads 000232 - - - -
    // The valid text color is lost too: one value that is refused refuses the page, not just its
    // own group.
    QTest::newRow("attribute without a value")
        << QByteArrayLiteral(R"(<body bgcolor text="#333333">)")
        << "none"; // a browser reads - 333333 - - -
    // An unquoted value runs to a blank or to >, so the slash belongs to it and the value is
    // "#ff0000/". In the quoted row above, the closing quote ends the value before the slash.
    QTest::newRow("unquoted value takes the slash")
        << QByteArrayLiteral(R"(<body bgcolor=#ff0000/>)")
        << "none"; // a browser reads FF0000 - - - -
    QTest::newRow("color name") << QByteArrayLiteral(R"(<body bgcolor="red" text="#000000">)")
                                << "none"; // a browser reads FF0000 000000 - - -
    QTest::newRow("rgb()") << QByteArrayLiteral("<body bgcolor=\"rgb(1,2,3)\">")
                           << "none"; // a browser reads 001030 - - - -
    QTest::newRow("transparent") << QByteArrayLiteral(R"(<body bgcolor="transparent">)")
                                 << "none"; // a browser reads no color
    // A browser pads the digits with zeros to a multiple of three: 12345 becomes 123450, cut into
    // 12, 34 and 50.
    QTest::newRow("five digits") << QByteArrayLiteral(R"(<body bgcolor="#12345">)")
                                 << "none"; // a browser reads 123450 - - - -
    // Padded to nine digits this is 123 456 700, and a browser keeps the first two of each part:
    // 12, 45, 70.
    QTest::newRow("seven digits") << QByteArrayLiteral(R"(<body bgcolor="#1234567">)")
                                  << "none"; // a browser reads 124570 - - - -
    QTest::newRow("two hashes") << QByteArrayLiteral(R"(<body bgcolor="##123456">)")
                                << "none"; // a browser reads 013460 - - - -
    QTest::newRow("backticks") << QByteArrayLiteral(R"(<body bgcolor=`#000035`>)")
                               << "none"; // a browser reads 000035 - - - -
    QTest::newRow("less-than sign in an unquoted value")
        << QByteArrayLiteral(R"(<body bgcolor=#000036<p>)")
        << "none"; // a browser reads 003600 - - - -
    // The empty value already counts as the first tag's bgcolor, so in a browser the second tag
    // adds its text color but not its red background.
    QTest::newRow("value missing before >")
        << QByteArrayLiteral(R"(<body bgcolor=><body bgcolor=#FF0000 text=#000037>)")
        << "none"; // a browser reads - 000037 - - -
    QTest::newRow("NUL in a value") << QByteArrayLiteral("<body bgcolor=\"#0000EA"
                                                         "\0"
                                                         "\">")
                                    << "none"; // a browser reads 00EA00 - - - -
    QTest::newRow("chucknorris") << QByteArrayLiteral("<body bgcolor=chucknorris>")
                                 << "none"; // a browser reads C00000
    QTest::newRow("one bad attribute among good ones")
        << QByteArrayLiteral("<body bgcolor=#FFFFFF text=#000000 link=blue vlink=#551A8B>")
        << "none"; // a browser reads FFFFFF 000000 0000FF 551A8B -
    // The first tag alone would give a good text color. The refusal shows that the attributes of
    // later body tags are checked as well.
    QTest::newRow("a bad color in a later body tag")
        << QByteArrayLiteral("<body text=#000000><p>x</p><body bgcolor=navy>")
        << "none"; // a browser reads 000080 000000 - - -
    QTest::newRow("empty value") << QByteArrayLiteral("<body bgcolor=\"\">")
                                 << "none"; // a browser reads no color
}

void TestPastedColors::valueForms() {
    comparePage();
}

// Ratios are cut to two decimals, never rounded, so the text cannot show a level as reached when
// it is not. The first two rows swap the colors and expect the same ratio.
void TestPastedColors::contrast_data() {
    QTest::addColumn<Rgb>("fore");
    QTest::addColumn<Rgb>("back");
    QTest::addColumn<QString>("ratio");
    const Rgb white{255, 255, 255};
    const Rgb black{0, 0, 0};
    QTest::newRow("black on white") << black << white << "21.00:1";
    QTest::newRow("white on black") << white << black << "21.00:1";
    QTest::newRow("same color") << Rgb{51, 102, 153} << Rgb{51, 102, 153} << "1.00:1";
    QTest::newRow("767676 on white passes AA") << Rgb{0x76, 0x76, 0x76} << white << "4.54:1";
    // The ratio is about 4.478, which rounding would show as 4.48.
    QTest::newRow("777777 on white is cut, not rounded up")
        << Rgb{0x77, 0x77, 0x77} << white << "4.47:1";
    QTest::newRow("link 0000EE against black text") << Rgb{0, 0, 0xEE} << black << "2.23:1";
    QTest::newRow("pure red on white") << Rgb{255, 0, 0} << white << "3.99:1";
    // At 10 of 255 a component is dark enough for the straight part of the sRGB curve: 10 / 255 /
    // 12.92 is about 0.00304, and (0.00304 + 0.05) / 0.05 gives 1.06.
    QTest::newRow("below the linear knee") << Rgb{10, 10, 10} << black << "1.06:1";
    QTest::newRow("2671E5 on 060201, 4.4999999999921:1, is cut to 4.49")
        << Rgb{0x26, 0x71, 0xE5} << Rgb{0x06, 0x02, 0x01} << "4.49:1";
}

void TestPastedColors::contrast() {
    QFETCH(Rgb, fore);
    QFETCH(Rgb, back);
    QFETCH(QString, ratio);
    QCOMPARE(QString::fromStdString(ContrastRatioText(fore, back)), ratio);
}

// The pairs that lie closest to a level's threshold, on either side of it: a level is met
// only where the ratio really reaches it.
void TestPastedColors::nearThresholds_data() {
    QTest::addColumn<std::vector<test::ColorPair>>("pairs");
    QTest::addColumn<int>("hundredths");
    // Taking the pairs by reference keeps an array an array, so std::begin and std::end work for
    // groups of different lengths.
    const auto add = [](const char* name, const auto& pairs, int hundredths) {
        QTest::newRow(name) << std::vector<test::ColorPair>(std::begin(pairs), std::end(pairs))
                            << hundredths;
    };
    // Every pair of a group must give the same whole number of hundredths. A ratio a hair under 3
    // is cut to 299, while one that reaches it gives 300.
    add("just below 3:1", test::kJustBelow3, 299);
    add("just above 3:1", test::kJustAbove3, 300);
    add("just below 4.5:1", test::kJustBelow4_5, 449);
    add("just above 4.5:1", test::kJustAbove4_5, 450);
    add("just below 7:1", test::kJustBelow7, 699);
    add("just above 7:1", test::kJustAbove7, 700);
}

void TestPastedColors::nearThresholds() {
    QFETCH(std::vector<test::ColorPair>, pairs);
    QFETCH(int, hundredths);
    for (const test::ColorPair& pair : pairs) {
        const Rgb lighter = Color(pair.lighter), darker = Color(pair.darker);
        // Both orders are tried because the ratio must not depend on which color is the text. The
        // first pair that misses ends the row, and its message names both colors in hex.
        for (const auto& [fore, back] : {std::pair(lighter, darker), std::pair(darker, lighter)})
            if (ContrastHundredths(fore, back) != hundredths)
                QFAIL(qPrintable(
                    QStringLiteral("%1 on %2: %3")
                        .arg(QString::number(pair.lighter, 16), QString::number(pair.darker, 16))
                        .arg(ContrastHundredths(fore, back))));
    }
}

// The levels step at 3 (AA for large text), 4.5 (AA for normal and AAA for large text) and 7 (AAA
// for normal text). The rows fall on different sides of these steps: 4.54 meets the middle one but
// not 7, and 4.47 meets only the first.
void TestPastedColors::notes_data() {
    QTest::addColumn<Rgb>("fore");
    QTest::addColumn<Rgb>("back");
    QTest::addColumn<QString>("note");
    const Rgb white{255, 255, 255};
    QTest::newRow("black meets everything")
        << Rgb{0, 0, 0} << white
        << "Contrast with the background 21.00:1: normal text AA and AAA, large text AA and AAA.";
    QTest::newRow("767676 meets AA, and large text AAA")
        << Rgb{0x76, 0x76, 0x76} << white
        << "Contrast with the background 4.54:1: normal text AA, large text AA and AAA.";
    QTest::newRow("777777 fails AA for normal text")
        << Rgb{0x77, 0x77, 0x77} << white
        << "Contrast with the background 4.47:1: normal text below AA, large text AA.";
    QTest::newRow("white on white meets nothing")
        << Rgb{255, 255, 255} << white
        << "Contrast with the background 1.00:1: normal text below AA, large text below AA.";
    QTest::newRow("2671E5 on 060201 falls short of AA")
        << Rgb{0x26, 0x71, 0xE5} << Rgb{0x06, 0x02, 0x01}
        << "Contrast with the background 4.49:1: normal text below AA, large text AA.";
}

void TestPastedColors::notes() {
    QFETCH(Rgb, fore);
    QFETCH(Rgb, back);
    QFETCH(QString, note);
    QCOMPARE(QString::fromStdString(ContrastNote(fore, back)), note);
    // A link says the same, then how it stands against black text.
    const QString link = QString::fromStdString(LinkContrastNote(fore, back, Rgb{0, 0, 0}));
    // The line break in the prefix shows that the note ends there unchanged and that more follows
    // on a line of its own. The wording of that second part is not compared.
    QVERIFY2(link.startsWith(note + u'\n'), qPrintable(link));
}

// A component is a signed type wider than a byte, so an Rgb can hold values that are no color. The
// rows take the nearest wrong value on each side, -1 and 256, and both ends of the type.
void TestPastedColors::componentsOutsideTheRange_data() {
    QTest::addColumn<Rgb>("color");
    QTest::newRow("red below 0") << Rgb{-1, 0, 0};
    QTest::newRow("green above 255") << Rgb{0, 256, 0};
    QTest::newRow("blue at the type's largest") << Rgb{0, 0, 32767};
    QTest::newRow("red at the type's smallest") << Rgb{-32768, 0, 0};
}

// The bad color is tried as foreground and as background, since a check on one argument would not
// cover the other. In the last call the first two colors are valid, so only the third, the black
// text's place, can cause the exception.
void TestPastedColors::componentsOutsideTheRange() {
    QFETCH(Rgb, color);
    const Rgb white{255, 255, 255};
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ContrastHundredths(color, white));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ContrastHundredths(white, color));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ContrastRatio(color, white));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ContrastNote(color, white));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, LinkContrastNote(white, white, color));
}

// Builds a main() around QCoreApplication, so the test runs without a display. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestPastedColors)
#include "tst_pastedcolors.moc"
