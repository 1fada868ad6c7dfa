// A page opened as the program's document: its encoding found as a browser finds it, its colors
// read as a browser shows them, and new colors spliced into its body start tags with every other
// byte kept. The "shown" column of the rewrite table is what headless Chromium showed for the
// rewritten page (its body's background and text, an unvisited link's color, and its reading of
// the vlink and alink attributes), so a rewrite that a browser would read otherwise fails here.
#include "html/pageencoding.h"
#include "model/pagecolors.h"

#include <QStringDecoder>
#include <QTest>

using namespace plix;

namespace {

// Borrows the array's bytes without copying, so the array must outlive the view. The length is
// passed along because UTF-16 pages hold zero bytes, at which a view built from the pointer alone
// would end.
std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Copies by length, so zero bytes survive, and gives QCOMPARE the same type as the table's
// expected pages.
QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Five colors written "RRGGBB RRGGBB RRGGBB RRGGBB RRGGBB", in tag order.
BodyColors Colors(const char* five) {
    const QList<QByteArray> hex = QByteArray(five).split(' ');
    BodyColors colors{};
    // value() gives an empty array past the end of the list and toUInt() turns that into 0, so a
    // row with too few colors asks for black in the missing groups instead of failing.
    for (int group = 0; group < kGroupCount; ++group) {
        const uint value = hex.value(group).toUInt(nullptr, 16);
        // "102030" parses to 0x102030: the shift by 16 leaves red 0x10, the shift by 8 with the
        // mask green 0x20, and the mask alone blue 0x30.
        colors[group] = {static_cast<Component>(value >> 16),
                         static_cast<Component>((value >> 8) & 0xFF),
                         static_cast<Component>(value & 0xFF)};
    }
    return colors;
}

// The reverse of Colors(): two zero-padded digits for each component, in capitals, joined by
// spaces. The tables' colors are compared with this as text, so they have to be written in
// capitals too.
QString Describe(const BodyColors& colors) {
    QStringList hex;
    for (const Rgb& rgb : colors)
        hex << QStringLiteral("%1%2%3")
                   .arg(rgb.red, 2, 16, QLatin1Char('0'))
                   .arg(rgb.green, 2, 16, QLatin1Char('0'))
                   .arg(rgb.blue, 2, 16, QLatin1Char('0'))
                   .toUpper();
    return hex.join(u' ');
}

// Writes a byte order mark and then each code unit in the order asked: "<" becomes 3C 00 in
// little-endian and 00 3C in big-endian. Working by code unit, without a converter, lets an
// unpaired surrogate through as it stands, which rewritesUtf16() relies on.
QByteArray Utf16(const QString& text, bool bigEndian) {
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
    for (const QChar c : text) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// Colors that differ from every page's in this table, and the browser's own.
constexpr const char* kMixed = "102030 405060 708090 A0B0C0 D0E0F0";
// In tag order: bgcolor, text, link, vlink, alink. A page reads as these wherever its body tags
// give no value, and a rewrite adds no attribute for a group that is to keep its default.
constexpr const char* kDefaults = "FFFFFF 000000 0000EE 551A8B FF0000";

} // namespace

// QTest runs each test once for every row its _data slot adds, and QFETCH finds a column by the
// variable's name, so a column and the variable fetched from it have to be renamed together.
class TestPageColors : public QObject {
    Q_OBJECT

private slots:
    void sniffsEncoding_data();
    void sniffsEncoding();
    void readsColors_data();
    void readsColors();
    void rewrites_data();
    void rewrites();
    void rewritesUtf16_data();
    void rewritesUtf16();
    void refusesToRewrite_data();
    void refusesToRewrite();
    void rewritesLargePage();
};

// The rows follow the order in which an encoding is settled: a byte order mark, then the first
// usable meta within the first 1024 bytes, then UTF-8 if the bytes are valid as that, and
// windows-1252 otherwise. Several pages end in a lone \xE9, which is not valid UTF-8, to tell a
// label's effect from that of the fallback.
void TestPageColors::sniffsEncoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<int>("form");

    const int bytes = static_cast<int>(PageEncoding::Form::AsciiBytes);
    const int refused = static_cast<int>(PageEncoding::Form::Refused);
    // The mark wins over the meta that contradicts it.
    QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF<meta charset=koi8-r><body>") << "UTF-8"
                               << bytes;
    // The length is given because the literal holds zero bytes; without it the array would end
    // after three bytes.
    QTest::newRow("utf-16le bom") << QByteArray("\xFF\xFE<\0b\0", 6) << "UTF-16LE"
                                  << static_cast<int>(PageEncoding::Form::Utf16LittleEndian);
    QTest::newRow("utf-16be bom") << QByteArray("\xFE\xFF\0<\0b", 6) << "UTF-16BE"
                                  << static_cast<int>(PageEncoding::Form::Utf16BigEndian);
    QTest::newRow("meta charset") << QByteArray("<meta charset=\"windows-1251\">\xE0")
                                  << "windows-1251" << bytes;
    QTest::newRow("meta charset, label folded and padded")
        << QByteArray("<META CHARSET=' Shift_JIS '>") << "Shift_JIS" << bytes;
    QTest::newRow("latin1 is windows-1252")
        << QByteArray("<meta charset=latin1>") << "windows-1252" << bytes;
    // A meta that can be read byte by byte as ASCII cannot stand in a UTF-16 page, so the label is
    // taken as UTF-8. The \xE9 shows that the label decides here, since the fallback would have
    // given windows-1252.
    QTest::newRow("utf-16 label is utf-8")
        << QByteArray("<meta charset=utf-16>\xE9") << "UTF-8" << bytes;
    // The page is plain ASCII, which without the label would be found to be UTF-8.
    QTest::newRow("x-user-defined is windows-1252")
        << QByteArray("<meta charset=x-user-defined>") << "windows-1252" << bytes;
    QTest::newRow("pragma")
        << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=koi8-r\">")
        << "KOI8-R" << bytes;
    QTest::newRow("pragma, content first")
        << QByteArray("<meta content='text/html;charset = \"euc-kr\"' http-equiv=content-type>")
        << "EUC-KR" << bytes;
    // A content attribute counts only beside http-equiv=content-type; without it the page falls
    // through to the check of its bytes.
    QTest::newRow("content without pragma is passed over")
        << QByteArray("<meta content=\"text/html; charset=koi8-r\"><p>\xE9") << "windows-1252"
        << bytes;
    QTest::newRow("meta in a comment is passed over")
        << QByteArray("<!-- <meta charset=koi8-r> --><p>caf\xC3\xA9") << "UTF-8" << bytes;
    // The two dashes that open the comment also close it, so "<!-->" is a whole comment and the
    // meta after it counts.
    QTest::newRow("comment ending on its own dashes")
        << QByteArray("<!--><meta charset=koi8-r>") << "KOI8-R" << bytes;
    QTest::newRow("meta in an attribute is passed over")
        << QByteArray("<p title=\"<meta charset=koi8-r>\">") << "UTF-8" << bytes;
    // The spaces fill offsets 0 to 1023, so the meta begins at the first byte beyond the range
    // searched.
    QTest::newRow("meta past 1024 bytes is passed over")
        << QByteArray(1024, ' ') + "<meta charset=koi8-r>\xE9"
        << "windows-1252" << bytes;
    QTest::newRow("first meta counts")
        << QByteArray("<meta charset=koi8-u><meta charset=koi8-r>") << "KOI8-U" << bytes;
    // A label that names no encoding does not end the search; the next meta is tried.
    QTest::newRow("unknown label is passed over")
        << QByteArray("<meta charset=klingon><meta charset=gbk>") << "GBK" << bytes;
    QTest::newRow("valid utf-8") << QByteArray("<body>caf\xC3\xA9 \xF0\x9F\x98\x80") << "UTF-8"
                                 << bytes;
    QTest::newRow("invalid utf-8") << QByteArray("<body>caf\xE9") << "windows-1252" << bytes;
    // ED A0 80 would decode to U+D800, a surrogate, which UTF-8 may not encode.
    QTest::newRow("utf-8 surrogate is invalid")
        << QByteArray("<body>\xED\xA0\x80") << "windows-1252" << bytes;
    // C0 BC would decode to 3C, the "<" that has to be written as one byte.
    QTest::newRow("utf-8 overlong is invalid")
        << QByteArray("<body>\xC0\xBC") << "windows-1252" << bytes;
    // A refused encoding is still reported by name.
    QTest::newRow("iso-2022-jp refused")
        << QByteArray("<meta charset=iso-2022-jp>") << "ISO-2022-JP" << refused;
    QTest::newRow("iso-2022-kr refused")
        << QByteArray("<meta charset=\"ISO-2022-KR\">") << "ISO-2022-KR" << refused;
    QTest::newRow("utf-7 refused")
        << QByteArray("<meta http-equiv=content-type content=\"text/html; charset=utf-7\">")
        << "UTF-7" << refused;
    QTest::newRow("utf-32 refused")
        << QByteArray("<meta charset=utf-32le>") << "UTF-32LE" << refused;
}

void TestPageColors::sniffsEncoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(int, form);
    const PageEncoding found = PageEncoding::Sniff(View(bytes));
    QCOMPARE(QString::fromStdString(found.name), encoding);
    QCOMPARE(static_cast<int>(found.form), form);
    // Every encoding that opens is one Qt's converters know, for whoever shows its text.
    if (found.form != PageEncoding::Form::Refused && found.name != "x-user-defined")
        QVERIFY2(QStringDecoder(found.name.c_str()).isValid(), found.name.c_str());
}

void TestPageColors::readsColors_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("colors");
    QTest::addColumn<bool>("hasBodyTag");

    const int read = static_cast<int>(PageReading::Outcome::Read);
    QTest::newRow("no body tag") << QByteArray("<p>hi") << read << kDefaults << false;
    QTest::newRow("no colors") << QByteArray("<body>") << read << kDefaults << true;
    // Three digits are doubled, so #fff is FFFFFF, and 123456 is read without its hash. The groups
    // not named keep the browser's colors.
    QTest::newRow("some colors") << QByteArray("<body text=#fff link=123456>") << read
                                 << "FFFFFF FFFFFF 123456 551A8B FF0000" << true;
    QTest::newRow("empty and valueless take the browser's")
        << QByteArray("<body bgcolor=\"\" text vlink=>") << read << kDefaults << true;
    QTest::newRow("transparent takes the browser's")
        << QByteArray("<body bgcolor=Transparent>") << read << kDefaults << true;
    // A later body tag only supplies attributes that the earlier one lacks: text stays 111111, and
    // link comes from the second tag.
    QTest::newRow("two body tags")
        << QByteArray("<body text=#111111><p><body text=#222222 link=#333333>") << read
        << "FFFFFF 111111 333333 551A8B FF0000" << true;
    QTest::newRow("utf-16") << Utf16(QStringLiteral("<body bgcolor=#abc>\U0001F600"), false) << read
                            << "AABBCC 000000 0000EE 551A8B FF0000" << true;
    // A refused row leaves its colors empty, because readsColors() returns before comparing them.
    QTest::newRow("color name refused")
        << QByteArray("<body text=red>") << static_cast<int>(PageReading::Outcome::RefusedColor)
        << QString() << true;
    QTest::newRow("encoding refused")
        << QByteArray("<meta charset=iso-2022-jp><body>")
        << static_cast<int>(PageReading::Outcome::RefusedEncoding) << QString() << false;
}

void TestPageColors::readsColors() {
    QFETCH(QByteArray, page);
    QFETCH(int, outcome);
    QFETCH(QString, colors);
    QFETCH(bool, hasBodyTag);
    const PageReading reading = PageColors::Read(View(page));
    QCOMPARE(static_cast<int>(reading.outcome), outcome);
    // Groups count from 0 in tag order, so 1 is text. A new row with a refused color has to put
    // that color in text as well, or this check must change.
    if (reading.outcome == PageReading::Outcome::RefusedColor)
        QCOMPARE(reading.refusedGroup, 1);
    if (reading.outcome != PageReading::Outcome::Read)
        return;
    QCOMPARE(reading.hasBodyTag, hasBodyTag);
    QCOMPARE(Describe(reading.colors), colors);
}

void TestPageColors::rewrites_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("colors");
    QTest::addColumn<QByteArray>("rewritten");
    QTest::addColumn<QString>("shown");

    QTest::newRow("quoted values keep their quotes")
        << QByteArray("<html><body bgcolor=\"#ffffff\" text='#000'>\n<a href=x>x</a></body>")
        << "102030 405060 0000EE 551A8B FF0000"
        << QByteArray("<html><body bgcolor=\"#102030\" text='#405060'>\n<a href=x>x</a></body>")
        << "102030 405060 0000EE 551A8B FF0000";
    // Values are compared as colors and not as text: #fff already means FFFFFF, so its short
    // spelling is left alone.
    QTest::newRow("unchanged values keep their bytes")
        << QByteArray("<body bgcolor=#fff text=000 link=\"#0000ee\">") << kDefaults
        << QByteArray("<body bgcolor=#fff text=000 link=\"#0000ee\">") << kDefaults;
    QTest::newRow("unquoted and hashless")
        << QByteArray("<body bgcolor=ffffff text=#000>") << "102030 000000 0000EE 551A8B FF0000"
        << QByteArray("<body bgcolor=#102030 text=#000>") << "102030 000000 0000EE 551A8B FF0000";
    // The missing link goes straight after the tag's name, in lower case whatever the case of the
    // others. It is quoted because the tag already has a quoted value, while TEXT, whose color
    // does not change, stays unquoted.
    QTest::newRow("uppercase names, added quoted beside quoted")
        << QByteArray("<BODY BGCOLOR=\"#FFFFFF\" TEXT=#000000>")
        << "102030 000000 708090 551A8B FF0000"
        << QByteArray("<BODY link=\"#708090\" BGCOLOR=\"#102030\" TEXT=#000000>")
        << "102030 000000 708090 551A8B FF0000";
    QTest::newRow("crlf")
        << QByteArray("<html>\r\n<body\r\n bgcolor=#FFFFFF\r\n text=#000000>\r\nhi\r\n</body>\r\n")
        << "FFFFFF 405060 0000EE 551A8B FF0000"
        << QByteArray("<html>\r\n<body\r\n bgcolor=#FFFFFF\r\n text=#405060>\r\nhi\r\n</body>\r\n")
        << "FFFFFF 405060 0000EE 551A8B FF0000";
    // \xE9, \xAB and \xBB are not valid UTF-8 here, so a page decoded as that and encoded again
    // would not come back the same.
    QTest::newRow("windows-1252 bytes around the tag")
        << QByteArray("<title>caf\xE9</title>\xAB<body bgcolor=#fff>\xBB\xE9\x80")
        << "102030 000000 0000EE 551A8B FF0000"
        << QByteArray("<title>caf\xE9</title>\xAB<body bgcolor=#102030>\xBB\xE9\x80")
        << "102030 000000 0000EE 551A8B FF0000";
    QTest::newRow("shift_jis")
        << QByteArray("<meta charset=shift_jis><body text=#000>\x83\x65\x83\x58\x83\x67")
        << "FFFFFF 405060 0000EE 551A8B FF0000"
        << QByteArray("<meta charset=shift_jis><body text=#405060>\x83\x65\x83\x58\x83\x67")
        << "FFFFFF 405060 0000EE 551A8B FF0000";
    // The mark makes the page UTF-8 although \xFF and the cut-off \xC3 are invalid in it; both
    // have to come back as they were, not as replacement characters.
    QTest::newRow("utf-8 bom and invalid bytes")
        << QByteArray("\xEF\xBB\xBF<!-- \xFF --><body text=#000>\xC3")
        << "FFFFFF 405060 0000EE 551A8B FF0000"
        << QByteArray("\xEF\xBB\xBF<!-- \xFF --><body text=#405060>\xC3")
        << "FFFFFF 405060 0000EE 551A8B FF0000";
    // The tag inside the script is only text. Were it counted, its color name would have the whole
    // page refused.
    QTest::newRow("body in a script before the real one")
        << QByteArray("<script>document.write('')//<body bgcolor=red></script><body text=#000>")
        << "102030 000000 0000EE 551A8B FF0000"
        << QByteArray(
               "<script>document.write('')//<body bgcolor=red></script><body bgcolor=#102030 "
               "text=#000>")
        << "102030 000000 0000EE 551A8B FF0000";
    // The first tag's bgcolor is the one in force, so the second tag's #111 has no effect and is
    // kept. Text and link exist only in the second tag and are changed there instead of being
    // added to the first.
    QTest::newRow("two body tags, each value where the browser takes it")
        << QByteArray("<body bgcolor=#fff><p>x<body text=#000 bgcolor=#111 link=#00e>")
        << "102030 405060 708090 551A8B FF0000"
        << QByteArray("<body bgcolor=#102030><p>x<body text=#405060 bgcolor=#111 link=#708090>")
        << "102030 405060 708090 551A8B FF0000";
    QTest::newRow("no colors: all added to the first tag")
        << QByteArray("<body>hi") << kMixed
        << QByteArray("<body bgcolor=#102030 text=#405060 link=#708090 vlink=#A0B0C0 "
                      "alink=#D0E0F0>hi")
        << kMixed;
    QTest::newRow("only what differs is added")
        << QByteArray("<body class=x>") << "FFFFFF 000000 0000EE A0B0C0 FF0000"
        << QByteArray("<body vlink=#A0B0C0 class=x>") << "FFFFFF 000000 0000EE A0B0C0 FF0000";
    // The three forms need different splices: an equals sign and a value, a value between the
    // quotes, and a value after the equals sign already there.
    QTest::newRow("valueless, empty and nothing after =")
        << QByteArray("<body bgcolor text=\"\" link=>") << "102030 405060 708090 551A8B FF0000"
        << QByteArray("<body bgcolor=#102030 text=\"#405060\" link=#708090>")
        << "102030 405060 708090 551A8B FF0000";
    // Quotes are needed here, since an unquoted value would run on over the slash and read as
    // "#102030/".
    QTest::newRow("valueless before a slash")
        << QByteArray("<body bgcolor/>") << "102030 000000 0000EE 551A8B FF0000"
        << QByteArray("<body bgcolor=\"#102030\"/>") << "102030 000000 0000EE 551A8B FF0000";
    QTest::newRow("first of two of the same name")
        << QByteArray("<body bgcolor=#fff bgcolor=#000>") << "102030 000000 0000EE 551A8B FF0000"
        << QByteArray("<body bgcolor=#102030 bgcolor=#000>")
        << "102030 000000 0000EE 551A8B FF0000";
    // The value is "#fff" once decoded but takes up eight characters in the page, and all eight
    // are replaced.
    QTest::newRow("character reference replaced whole")
        << QByteArray("<body bgcolor=\"&#35;fff\">") << "102030 000000 0000EE 551A8B FF0000"
        << QByteArray("<body bgcolor=\"#102030\">") << "102030 000000 0000EE 551A8B FF0000";
    // The body tag is the same as in the row "only what differs is added", where the new attribute
    // goes in unquoted. Here the page is XHTML, and XML allows no value without quotes.
    QTest::newRow("xhtml: added quoted")
        << QByteArray("<?xml version=\"1.0\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
                      "<body class=x>")
        << "FFFFFF 405060 0000EE 551A8B FF0000"
        << QByteArray("<?xml version=\"1.0\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
                      "<body text=\"#405060\" class=x>")
        << "FFFFFF 405060 0000EE 551A8B FF0000";
}

void TestPageColors::rewrites() {
    QFETCH(QByteArray, page);
    QFETCH(QString, colors);
    QFETCH(QByteArray, rewritten);
    QFETCH(QString, shown);
    const PageRewrite rewrite =
        PageColors::Rewritten(View(page), Colors(colors.toLatin1().constData()));
    QCOMPARE(static_cast<int>(rewrite.outcome), static_cast<int>(PageRewrite::Outcome::Written));
    QCOMPARE(Bytes(rewrite.bytes), rewritten);
    // Reads the result back through the program's own reader, so a splice that gives the expected
    // bytes must also parse to the expected colors.
    QCOMPARE(Describe(PageColors::Read(rewrite.bytes).colors), shown);
}

void TestPageColors::rewritesUtf16_data() {
    QTest::addColumn<bool>("bigEndian");
    QTest::newRow("little-endian") << false;
    QTest::newRow("big-endian") << true;
}

// The offsets are the decoded text's; the spliced bytes are in the file's byte order, and a
// character of two code units before the tag counts twice.
void TestPageColors::rewritesUtf16() {
    QFETCH(bool, bigEndian);
    // The body tag begins at code unit 24, as the emoji takes two, and so at byte 50 of the file:
    // 24 times 2, plus 2 for the mark. The unpaired surrogate after the tag would be lost if the
    // text were decoded and encoded again.
    const QByteArray page =
        Utf16(QStringLiteral("<title>\U0001F600 caf\u00E9</title>\r\n<body bgcolor=\"#fff\">") +
                  QChar(0xD800) + u'x',
              bigEndian);
    const QByteArray rewritten =
        Utf16(QStringLiteral("<title>\U0001F600 caf\u00E9</title>\r\n<body text=\"#405060\" "
                             "bgcolor=\"#102030\">") +
                  QChar(0xD800) + u'x',
              bigEndian);
    const PageRewrite rewrite =
        PageColors::Rewritten(View(page), Colors("102030 405060 0000EE 551A8B FF0000"));
    QCOMPARE(Bytes(rewrite.bytes), rewritten);
    QCOMPARE(rewrite.reading.encoding, bigEndian ? "UTF-16BE" : "UTF-16LE");
}

void TestPageColors::refusesToRewrite_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("outcome");
    // A tag inside a comment is no tag, so there is nowhere to put the colors.
    QTest::newRow("no body tag") << QByteArray("<p>hi <!-- <body> -->")
                                 << static_cast<int>(PageRewrite::Outcome::NoBodyTag);
    // A browser ignores a body tag once a frameset has begun, so this one does not count.
    QTest::newRow("frameset page")
        << QByteArray("<frameset><body>") << static_cast<int>(PageRewrite::Outcome::NoBodyTag);
    // White is the default background, yet it is refused like any other color name instead of
    // being matched by value.
    QTest::newRow("refused color")
        << QByteArray("<body bgcolor=white>") << static_cast<int>(PageRewrite::Outcome::Refused);
    QTest::newRow("refused encoding") << QByteArray("<meta charset=utf-7><body>")
                                      << static_cast<int>(PageRewrite::Outcome::Refused);
}

void TestPageColors::refusesToRewrite() {
    QFETCH(QByteArray, page);
    QFETCH(int, outcome);
    const PageRewrite rewrite = PageColors::Rewritten(View(page), Colors(kMixed));
    QCOMPARE(static_cast<int>(rewrite.outcome), outcome);
    // Bytes come only with the outcome Written; on any other the result is empty, not a copy of
    // the page.
    QVERIFY(rewrite.bytes.empty());
}

// Eight mebibytes of text around the tag: every byte but the tag's own comes back.
void TestPageColors::rewritesLargePage() {
    QByteArray filler;
    // The class number runs from 0 to 96 and starts over, so neighboring lines differ and a block
    // that is lost, doubled or moved shows in the comparison.
    for (int i = 0; filler.size() < 4 * 1024 * 1024; ++i)
        filler += "<p class=\"c" + QByteArray::number(i % 97) + "\">Some text &amp; more.</p>\n";
    const QByteArray page = "<html><head><title>big</title></head>\n" + filler +
                            "<body text=#000>\n" + filler + "</body></html>\n";
    QVERIFY(page.size() > 8 * 1024 * 1024);
    const PageRewrite rewrite = PageColors::Rewritten(View(page), Colors(kMixed));
    QByteArray expected = page;
    // replace() changes every match, which is just the one tag, as the filler has no body tag. The
    // four missing colors go in before text, which is changed in its place.
    expected.replace("<body text=#000>",
                     "<body bgcolor=#102030 link=#708090 vlink=#A0B0C0 alink=#D0E0F0 "
                     "text=#405060>");
    QVERIFY(Bytes(rewrite.bytes) == expected);
}

// Runs the tests under a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestPageColors)
#include "tst_pagecolors.moc"
