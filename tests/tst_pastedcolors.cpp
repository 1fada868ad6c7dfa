// What a text pasted into the main window loads: a lone color, or the colors a browser gives
// the body of a pasted page. The colors of every page in these tables are those headless
// Chromium computes for the same page (its body's background and text, a link's color, and its
// reading of each color attribute); a row the program refuses on purpose says what the browser
// reads instead.
#include "html/htmlbody.h"
#include "model/contrast.h"
#include "model/pastedcolors.h"
#include "nearthresholdpairs.h"

#include <QTest>

#include <stdexcept>

using namespace plix;

Q_DECLARE_METATYPE(plix::Rgb)

namespace {

// How a test row writes what a paste gives: "none", "#RRGGBB" for a lone color, or the five
// groups of a body as "RRGGBB" or "-" for a group the page leaves alone, blank-separated.
QString Describe(const PastedColors& pasted) {
    const auto hex = [](const Rgb& rgb) {
        return QStringLiteral("%1%2%3")
            .arg(rgb.red, 2, 16, QLatin1Char('0'))
            .arg(rgb.green, 2, 16, QLatin1Char('0'))
            .arg(rgb.blue, 2, 16, QLatin1Char('0'))
            .toUpper();
    };
    switch (pasted.kind) {
    case PastedColors::Kind::None:
        return QStringLiteral("none");
    case PastedColors::Kind::OneColor:
        return u'#' + hex(pasted.color);
    case PastedColors::Kind::BodyTag:
        break;
    }
    QStringList groups;
    for (const std::optional<Rgb>& group : pasted.groups)
        groups << (group ? hex(*group) : QStringLiteral("-"));
    return groups.join(u' ');
}

QString Read(std::string_view text) {
    return Describe(ParsePastedColors(text));
}

QString Read(const QByteArray& page) {
    return Read(std::string_view(page.constData(), static_cast<std::size_t>(page.size())));
}

// A page as people write it, around what its head holds, its body tag and what follows that.
QByteArray Page(const char* head, const char* bodyTag,
                const char* rest = "<p>Welcome to my home page.</p>") {
    QByteArray page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    if (*head)
        page += QByteArray(head) + '\n';
    return page + "</head>\n" + bodyTag + '\n' + rest + "\n</body>\n</html>\n";
}

Rgb Color(std::uint32_t rgb) {
    return {static_cast<Component>(rgb >> 16), static_cast<Component>((rgb >> 8) & 0xFF),
            static_cast<Component>(rgb & 0xFF)};
}

} // namespace

class TestPastedColors : public QObject {
    Q_OBJECT

private slots:
    void loneColor_data();
    void loneColor();
    void pages_data();
    void pages();
    void markup_data();
    void markup();
    void valueForms_data();
    void valueForms();
    void hostileText_data();
    void hostileText();
    void everyPrefixOfAPage();
    void tagInsideALargePage();

    void contrast_data();
    void contrast();
    void nearThresholds_data();
    void nearThresholds();
    void notes_data();
    void notes();
    void componentsOutsideTheRange_data();
    void componentsOutsideTheRange();

private:
    void addPageColumns();
    void comparePage();
};

void TestPastedColors::addPageColumns() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("gives");
}

void TestPastedColors::comparePage() {
    QFETCH(QByteArray, page);
    QFETCH(QString, gives);
    QCOMPARE(Read(page), gives);
    // A page without svg, math, template or frameset tags is read from its tokens alone; the
    // tree builder must find the same.
    const std::string_view text(page.constData(), static_cast<std::size_t>(page.size()));
    QVERIFY(HtmlBody::Read(text) == HtmlBody::Read(text, HtmlBody::Reading::TreeBuilder));
}

void TestPastedColors::loneColor_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("gives");
    QTest::newRow("six digits") << "#336699"
                                << "#336699";
    QTest::newRow("lower-case digits") << "#aBcDeF"
                                       << "#ABCDEF";
    QTest::newRow("three digits double") << "#abc"
                                         << "#AABBCC";
    QTest::newRow("blanks around") << " \t#0A0B0C\n"
                                   << "#0A0B0C";
    QTest::newRow("black and white") << "#000"
                                     << "#000000";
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
    QCOMPARE(Read(text.toStdString()), gives);
}

// Pages as people have them, with a "<body" where it is no tag.
void TestPastedColors::pages_data() {
    addPageColumns();
    QTest::newRow("a head script with a body tag string")
        << Page(R"(<title>Shop</title>
<script>
var banner = '<body bgcolor="#000000" text="#ffffff">';
document.title = "Shop";
</script>)",
                R"(<body bgcolor="#FFFFF0" text="#333333" link="#0645AD">)")
        << "FFFFF0 333333 0645AD - -";
    // The script ends at the first "</script>", string or not; the tag after it is the body's.
    QTest::newRow("a script string that ends the script")
        << Page(R"(<script>var t = '</script><body bgcolor="#FF0000">';</script>)",
                R"(<body text="#222222">)")
        << "FF0000 222222 - - -";
    QTest::newRow("an old script hiding a script in a comment")
        << Page(R"(<script type="text/javascript"><!--
document.write('<script src="ads.js"></script>');
var s = '<body bgcolor="#FF0000">';
//--></script>)",
                R"(<body bgcolor="#E0E0E0" text="#101010">)")
        << "E0E0E0 101010 - - -";
    QTest::newRow("a script with a comment opener in a string")
        << Page(R"(<script>var marker = "<!--";</script>)", R"(<body bgcolor="#ABCDEF">)")
        << "ABCDEF - - - -";
    QTest::newRow("a style sheet comment with an old body tag")
        << Page(R"(<style>
/* was: <body bgcolor=#000000 text=#00FF00> */
body { margin: 0 }
</style>)",
                R"(<body bgcolor="#FAFAFA" text="#202020" vlink="#551A8B">)")
        << "FAFAFA 202020 - 551A8B -";
    QTest::newRow("a title about body tags")
        << Page(R"(<title>Writing <body bgcolor="#000"> by hand</title>)",
                R"(<body bgcolor="#F5F5DC">)")
        << "F5F5DC - - - -";
    QTest::newRow("a textarea holding a body tag")
        << Page(
               R"(<title>Tag maker</title>)", R"(<body bgcolor="#FFFFFF" text="#000080">)",
               R"(<form><textarea name=t><body bgcolor="#FF0000" text="#FFFF00"></textarea></form>)")
        << "FFFFFF 000080 - - -";
    QTest::newRow("an xmp example") << Page("", R"(<body link="#0000EE" alink="#EE0000">)",
                                            R"(<xmp><body bgcolor=#FF0000></xmp>)")
                                    << "- - 0000EE - EE0000";
    QTest::newRow("an iframe fallback")
        << Page("", R"(<body bgcolor="#C0C0C0">)",
                R"(<iframe src="x.html"><body bgcolor=#FF0000></iframe>)")
        << "C0C0C0 - - - -";
    QTest::newRow("a noembed fallback")
        << Page("", R"(<body bgcolor="#C0C0C1">)",
                R"(<embed src="a.swf"><noembed><body bgcolor=#FF0000></noembed>)")
        << "C0C0C1 - - - -";
    QTest::newRow("noframes in the head")
        << Page(R"(<noframes><body bgcolor="#FF0000"></noframes>)", R"(<body bgcolor="#C0C0C2">)")
        << "C0C0C2 - - - -";
    QTest::newRow("noscript in the head")
        << Page(R"(<noscript><body bgcolor="#FF0000"></noscript>)", R"(<body bgcolor="#C0C0C3">)")
        << "C0C0C3 - - - -";
    QTest::newRow("noscript in the body")
        << Page("", R"(<body text="#C0C0C4">)", R"(<noscript><body bgcolor="#FF0000"></noscript>)")
        << "- C0C0C4 - - -";
    QTest::newRow("plaintext before a later body tag")
        << QByteArrayLiteral(
               R"(<html><head><title>x</title></head><body text="#123456"><plaintext><body bgcolor="#FF0000">)")
        << "- 123456 - - -";
    QTest::newRow("a template in the head")
        << Page(R"(<template id="row"><body bgcolor="#FF0000" text="#FFFFFF"></template>)",
                R"(<body bgcolor="#F0F8FF" text="#2F4F4F">)")
        << "F0F8FF 2F4F4F - - -";
    QTest::newRow("a template in the body")
        << Page("", R"(<body bgcolor="#F0F8FE">)",
                R"(<template><tr><td><body text="#FF0000"></td></tr></template>)")
        << "F0F8FE - - - -";
    QTest::newRow("a meta description holding a body tag")
        << Page(R"(<meta name="description" content="<body bgcolor=#ff0000>">)",
                R"(<body bgcolor="#EEEEEE">)")
        << "EEEEEE - - - -";
    QTest::newRow("a processing instruction")
        << QByteArrayLiteral(R"(<?php echo '<body bgcolor="#FF0000">'; ?>
<html><body bgcolor="#DDDDDD">)")
        << "DDDDDD - - - -";
    QTest::newRow("CDATA outside foreign content")
        << QByteArrayLiteral(
               R"(<html><head></head><![CDATA[ <body bgcolor="#FF0000"> ]]><body bgcolor="#DDDDDE">)")
        << "DDDDDE - - - -";
    QTest::newRow("CDATA in svg")
        << QByteArrayLiteral(
               R"(<html><body bgcolor="#DDDDDF"><svg><![CDATA[ <body text="#FF0000"> ]]></svg></body></html>)")
        << "DDDDDF - - - -";
    QTest::newRow("a doctype holding a body tag")
        << QByteArrayLiteral(R"(<!DOCTYPE html PUBLIC "<body bgcolor=#FF0000>">
<html><body text="#0000AA">)")
        << "- 0000AA - - -";
    QTest::newRow("an end tag with attributes")
        << QByteArrayLiteral(
               R"(<html><head></x <body bgcolor="#FF0000">></head><body text="#0000AB">)")
        << "- 0000AB - - -";
    QTest::newRow("glued body tags") << QByteArrayLiteral(R"(<body<body bgcolor="#FF0000">
<body text="#0000AC">)") << "- 0000AC - - -";
    QTest::newRow("a comment <!--> is whole")
        << QByteArrayLiteral(R"(<html><!--> <body bgcolor="#00AA00"> -->
<body bgcolor="#FF0000">)")
        << "00AA00 - - - -";
    QTest::newRow("a comment <!---> is whole")
        << QByteArrayLiteral(R"(<html><!---> <body bgcolor="#00AA01"> -->
<body bgcolor="#FF0000">)")
        << "00AA01 - - - -";
    QTest::newRow("a comment ended by --!>")
        << QByteArrayLiteral(R"(<html><head><!-- old: <body bgcolor="#000000"> --!> </head>
<body bgcolor="#FFFFEE">)")
        << "FFFFEE - - - -";
    QTest::newRow("a commented-out old body tag")
        << Page("", R"(<!-- <body bgcolor="#000000" text="#FFFFFF"> -->
<body bgcolor="#FFFFFF" text="#000000" link="#0000FF" vlink="#800080" alink="#FF0000">)")
        << "FFFFFF 000000 0000FF 800080 FF0000";
    QTest::newRow("a comment never closed")
        << QByteArrayLiteral(R"(<html><head><title>x</title></head><!-- <body bgcolor="#000000">
<body bgcolor="#FFFFFF">)")
        << "none";
    QTest::newRow("a comment opener in an attribute value")
        << QByteArrayLiteral(
               R"(<html><head><meta name="x" content="<!--"></head><body bgcolor="#123123">)")
        << "123123 - - - -";
    QTest::newRow("a later body tag adds what the first lacks")
        << Page("", R"(<body text="#111111">)", R"(<div>content</div>
<body bgcolor="#EEEEEE" text="#999999" link="#0000CC">)")
        << "EEEEEE 111111 0000CC - -";
    QTest::newRow("a body tag after the html end tag")
        << QByteArrayLiteral(R"(<html><body text="#111112"></body></html>
<body bgcolor="#EEEEEF">)")
        << "EEEEEF 111112 - - -";
    QTest::newRow("a body tag in a table cell")
        << QByteArrayLiteral(
               R"(<html><body text="#111113"><table><tr><td><body bgcolor="#EEEEE0"></td></tr></table>)")
        << "EEEEE0 111113 - - -";
    QTest::newRow("a body tag in an svg title")
        << QByteArrayLiteral(
               R"(<html><body text="#111114"><svg><title><body bgcolor="#EEEEE1"></title></svg>)")
        << "EEEEE1 111114 - - -";
    QTest::newRow("a body tag in math")
        << QByteArrayLiteral(
               R"(<html><body text="#111115"><math><mi><body bgcolor="#EEEEE2"></mi></math>)")
        << "EEEEE2 111115 - - -";
    QTest::newRow("a body tag in a select")
        << QByteArrayLiteral(
               R"(<body text="#0000F8"><select><option>a<body bgcolor="#0000F7"></select>)")
        << "0000F7 0000F8 - - -";
    QTest::newRow("a frameset page")
        << QByteArrayLiteral(
               R"(<html><head></head><frameset cols="50%,50%"><frame src="a.html"><noframes><body bgcolor="#FF0000"></noframes></frameset></html>)")
        << "none";
    QTest::newRow("an iframe srcdoc")
        << QByteArrayLiteral(
               R"(<html><body bgcolor="#EEEEE3"><iframe srcdoc="<body bgcolor=#FF0000>"></iframe>)")
        << "EEEEE3 - - - -";
    QTest::newRow("a body tag before the head")
        << QByteArrayLiteral(R"(<body bgcolor="#0000ED"><head><title>x</title></head>)")
        << "0000ED - - - -";
    QTest::newRow("text before the first body tag")
        << QByteArrayLiteral(R"(Hello <body bgcolor="#0000EC">)") << "0000EC - - - -";
}

void TestPastedColors::pages() {
    comparePage();
}

// What the tokenizer and the tree builder decide, each in a few tags.
void TestPastedColors::markup_data() {
    addPageColumns();
    // After a col, a template takes nothing but cols and templates: the script tag is dropped,
    // and its text is markup.
    QTest::newRow("template whose first tag is a col drops a script")
        << QByteArrayLiteral(
               R"(<body text="#0000E9"><template><col><script>var x="</template><body bgcolor=#0000E8>";</script></template>)")
        << "0000E8 0000E9 - - -";
    QTest::newRow("svg style is not raw text")
        << QByteArrayLiteral(
               R"(<body text="#0000F4"><svg><style><body bgcolor="#0000F3"></style></svg>)")
        << "0000F3 0000F4 - - -";
    QTest::newRow("svg foreignObject holds html")
        << QByteArrayLiteral(
               R"(<body text="#0000F2"><svg><foreignObject><textarea><body bgcolor=#FF0000></textarea></foreignObject></svg><body link="#0000F1">)")
        << "- 0000F2 0000F1 - -";
    QTest::newRow("annotation-xml as html")
        << QByteArrayLiteral(
               R"(<body text="#0000F0"><math><annotation-xml encoding="text/html"><xmp><body bgcolor=#FF0000></xmp></annotation-xml></math>)")
        << "- 0000F0 - - -";
    QTest::newRow("annotation-xml not as html")
        << QByteArrayLiteral(
               R"(<body text="#0000EF"><math><annotation-xml><xmp><body bgcolor=#0000EE></xmp></annotation-xml></math>)")
        << "0000EE 0000EF - - -";
    QTest::newRow("math font with a color leaves math")
        << QByteArrayLiteral(
               R"(<body text="#000023"><math><font color=red><style><body bgcolor="#FF0000"></style>)")
        << "- 000023 - - -";
    QTest::newRow("math font without attributes stays")
        << QByteArrayLiteral(
               R"(<body text="#000024"><math><font><style><body bgcolor="#000025"></style>)")
        << "000025 000024 - - -";
    QTest::newRow("svg end tag p leaves svg")
        << QByteArrayLiteral(
               R"(<body text="#000026"><svg></p><style><body bgcolor="#FF0000"></style>)")
        << "- 000026 - - -";
    QTest::newRow("CDATA after a self-closed svg")
        << QByteArrayLiteral(R"(<body text="#000027"><svg/><![CDATA[<body bgcolor="#000028">]]>)")
        << "- 000027 - - -";
    QTest::newRow("misnested formatting closes svg")
        << QByteArrayLiteral(
               R"(<body text="#0000F5"><b><div><svg></b><style>/*<body bgcolor="#FF0000">*/</style>)")
        << "- 0000F5 - - -";
    QTest::newRow("xmp end tag with attributes")
        << QByteArrayLiteral(
               R"(<html><body text="#00FF00"><xmp>x</xmp title="<body bgcolor=#FF0000>"><body link=#00FF01>)")
        << "- 00FF00 00FF01 - -";
    QTest::newRow("script double escaped")
        << QByteArrayLiteral(
               R"(<body text="#0000FC"><script><!--<script></script><body bgcolor="#FF0000">--></script><body link="#0000FB">)")
        << "- 0000FC 0000FB - -";
    QTest::newRow("script ended inside its comment")
        << QByteArrayLiteral(
               R"(<body text="#0000FA"><script><!--</script><body bgcolor="#0000F9">)")
        << "0000F9 0000FA - - -";
    QTest::newRow("script end tag in capitals")
        << QByteArrayLiteral(R"(<body text="#000029"><script>x</SCRIPT ><body bgcolor="#00002A">)")
        << "00002A 000029 - - -";
    QTest::newRow("script end tag with a slash")
        << QByteArrayLiteral(R"(<body text="#00002B"><script>x</script/><body bgcolor="#00002C">)")
        << "00002C 00002B - - -";
    QTest::newRow("title end tag with a blank")
        << QByteArrayLiteral(R"(<html><head><title>a</title ><body bgcolor="#0000FE">)")
        << "0000FE - - - -";
    QTest::newRow("textarea not ended by a longer name")
        << QByteArrayLiteral(
               R"(<body text="#0000FD"><textarea></textareax><body bgcolor="#FF0000"></textarea>)")
        << "- 0000FD - - -";
    QTest::newRow("comment ended by --!-> is not")
        << QByteArrayLiteral(R"(<!-- a --!-> <body bgcolor=#FF0000> --><body text=#000039>)")
        << "- 000039 - - -";
    QTest::newRow("comment opener inside a comment")
        << QByteArrayLiteral(R"(<!-- <!-- <body bgcolor=#FF0000> --><body text=#00003A>)")
        << "- 00003A - - -";
    QTest::newRow("comment ended by -- > is not")
        << QByteArrayLiteral(R"(<!-- a -- > <body bgcolor=#FF0000> --><body text=#00003B>)")
        << "- 00003B - - -";
    QTest::newRow("bogus end tag")
        << QByteArrayLiteral(R"(</ <body bgcolor=#FF0000>><body text=#00003C>)")
        << "- 00003C - - -";
    QTest::newRow("empty end tag")
        << QByteArrayLiteral(R"(</><body bgcolor=#00003D>)") << "00003D - - - -";
    QTest::newRow("less-than sign as text")
        << QByteArrayLiteral(R"(a < b <body bgcolor=#00003E>)") << "00003E - - - -";
    QTest::newRow("list items and definitions")
        << QByteArrayLiteral(
               R"(<body text=#00003F><ul><li><dl><dd><li><xmp><body bgcolor=#FF0000></xmp>)")
        << "- 00003F - - -";
    QTest::newRow("select in a table")
        << QByteArrayLiteral(R"(<table><select><option><body bgcolor=#000040></select></table>)")
        << "000040 - - - -";
    QTest::newRow("caption") << QByteArrayLiteral(
                                    R"(<table><caption><body bgcolor=#000041></caption></table>)")
                             << "000041 - - - -";
    QTest::newRow("column group") << QByteArrayLiteral(
                                         R"(<table><colgroup><body bgcolor=#000042></table>)")
                                  << "000042 - - - -";
    QTest::newRow("head after the body")
        << QByteArrayLiteral(
               R"(<body text=#000044></body><head><title><body bgcolor=#FF0000></title>)")
        << "- 000044 - - -";
    QTest::newRow("textarea in an svg title")
        << QByteArrayLiteral(
               R"(<body text=#000045><svg><title><textarea><body bgcolor=#FF0000></textarea></title></svg>)")
        << "- 000045 - - -";
    QTest::newRow("select in a select")
        << QByteArrayLiteral(R"(<body text="#00001E"><select><select><body bgcolor="#00001F">)")
        << "00001F 00001E - - -";
    QTest::newRow("input in a select")
        << QByteArrayLiteral(
               R"(<body text="#000020"><select><input><xmp><body bgcolor="#FF0000"></xmp>)")
        << "- 000020 - - -";
    QTest::newRow("form in a table")
        << QByteArrayLiteral(
               R"(<body><table><form><tr><td><body bgcolor="#0000F6"></td></tr></form></table>)")
        << "0000F6 - - - -";
    QTest::newRow("nested nobr")
        << QByteArrayLiteral(R"(<body text=#000048><nobr><nobr><xmp><body bgcolor=#FF0000></xmp>)")
        << "- 000048 - - -";
    QTest::newRow("a in a")
        << QByteArrayLiteral(R"(<body text=#000049><a href=1><a href=2><body bgcolor=#00004A>)")
        << "00004A 000049 - - -";
    QTest::newRow("object")
        << QByteArrayLiteral(R"(<body text="#0000E5"><object><body bgcolor="#0000E4"></object>)")
        << "0000E4 0000E5 - - -";
    QTest::newRow("frameset after text is dropped")
        << QByteArrayLiteral(R"(hello<frameset></frameset><body bgcolor="#000022">)")
        << "000022 - - - -";
    QTest::newRow("frameset after a div takes the page")
        << QByteArrayLiteral(
               R"(<html><head></head><div></div><frameset></frameset><body bgcolor=#FF0000>)")
        << "none";
    QTest::newRow("frameset after the head")
        << QByteArrayLiteral(R"(<html><head></head><frameset></frameset><body bgcolor="#FF0000">)")
        << "none";
    QTest::newRow("body start tag markup in text")
        << QByteArrayLiteral(R"(&lt;body bgcolor="#FF0000"&gt;<body text="#0000E1">)")
        << "- 0000E1 - - -";
    QTest::newRow("html tag attributes")
        << QByteArrayLiteral(R"(<html bgcolor=#FF0000><body text=#000038>)") << "- 000038 - - -";
    QTest::newRow("attribute name with quotes")
        << QByteArrayLiteral(R"(<body "bgcolor"=#FF0000 text=#000034>)") << "- 000034 - - -";
    QTest::newRow("equals sign before a name")
        << QByteArrayLiteral(R"(<body =x bgcolor=#000033>)") << "000033 - - - -";
    QTest::newRow("vertical tab is no blank")
        << QByteArrayLiteral("<body\vbgcolor=#FF0000 text=#000032>") << "none";
    QTest::newRow("form feeds between attributes")
        << QByteArrayLiteral("<body\fbgcolor=#000030\ftext=#000031>") << "000030 000031 - - -";
    QTest::newRow("CR LF between attributes")
        << QByteArrayLiteral("<body\r\nbgcolor=\"#00002D\"\r\ntext=\"#00002E\">")
        << "00002D 00002E - - -";
}

void TestPastedColors::markup() {
    comparePage();
}

// The forms of a value: those the program takes, as a browser reads them, and those it refuses
// whole, loading nothing of the page.
void TestPastedColors::valueForms_data() {
    addPageColumns();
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
    QTest::newRow("named reference")
        << QByteArrayLiteral(R"(<body bgcolor="&num;ABCDEF" text="#12&#51;456">)")
        << "ABCDEF 123456 - - -";
    QTest::newRow("reference without semicolon")
        << QByteArrayLiteral(R"(<body bgcolor="&#35ff0000">)") << "FF0000 - - - -";
    QTest::newRow("tab and line feed references")
        << QByteArrayLiteral(R"(<body bgcolor="&Tab;#102030&NewLine;">)") << "102030 - - - -";
    QTest::newRow("blanks around")
        << QByteArrayLiteral("<body bgcolor=\" #102031 \" text=\"\t#405060\n\">")
        << "102031 405060 - - -";
    QTest::newRow("carriage returns around")
        << QByteArrayLiteral("<body bgcolor=\"\r#00002F\r\">") << "00002F - - - -";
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
    QTest::newRow("no-break space before") << QByteArrayLiteral("<body bgcolor=\""
                                                                "\xC2"
                                                                ""
                                                                "\xA0"
                                                                "#102032\">")
                                           << "none"; // a browser reads 000232 - - - -
    QTest::newRow("attribute without a value")
        << QByteArrayLiteral(R"(<body bgcolor text="#333333">)")
        << "none"; // a browser reads - 333333 - - -
    QTest::newRow("unquoted value takes the slash")
        << QByteArrayLiteral(R"(<body bgcolor=#ff0000/>)")
        << "none"; // a browser reads FF0000 - - - -
    QTest::newRow("color name") << QByteArrayLiteral(R"(<body bgcolor="red" text="#000000">)")
                                << "none"; // a browser reads FF0000 000000 - - -
    QTest::newRow("rgb()") << QByteArrayLiteral("<body bgcolor=\"rgb(1,2,3)\">")
                           << "none"; // a browser reads 001030 - - - -
    QTest::newRow("transparent") << QByteArrayLiteral(R"(<body bgcolor="transparent">)")
                                 << "none"; // a browser reads no color
    QTest::newRow("five digits") << QByteArrayLiteral(R"(<body bgcolor="#12345">)")
                                 << "none"; // a browser reads 123450 - - - -
    QTest::newRow("seven digits") << QByteArrayLiteral(R"(<body bgcolor="#1234567">)")
                                  << "none"; // a browser reads 124570 - - - -
    QTest::newRow("two hashes") << QByteArrayLiteral(R"(<body bgcolor="##123456">)")
                                << "none"; // a browser reads 013460 - - - -
    QTest::newRow("backticks") << QByteArrayLiteral(R"(<body bgcolor=`#000035`>)")
                               << "none"; // a browser reads 000035 - - - -
    QTest::newRow("less-than sign in an unquoted value")
        << QByteArrayLiteral(R"(<body bgcolor=#000036<p>)")
        << "none"; // a browser reads 003600 - - - -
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
    QTest::newRow("a bad color in a later body tag")
        << QByteArrayLiteral("<body text=#000000><p>x</p><body bgcolor=navy>")
        << "none"; // a browser reads 000080 000000 - - -
    QTest::newRow("empty value") << QByteArrayLiteral("<body bgcolor=\"\">")
                                 << "none"; // a browser reads no color
}

void TestPastedColors::valueForms() {
    comparePage();
}

// Text built to trip a reader up: every construct left open, NULs, thousands of attributes,
// elements nested thousands deep.
void TestPastedColors::hostileText_data() {
    addPageColumns();
    QTest::newRow("NUL in a tag name")
        << QByteArrayLiteral("<bo"
                             "\0"
                             "dy bgcolor=#FF0000><body text=\"#0000EB\">")
        << "- 0000EB - - -";
    QTest::newRow("NUL in an attribute name")
        << QByteArrayLiteral("<body bg"
                             "\0"
                             "color=\"#FF0000\" text=\"#00000A\">")
        << "- 00000A - - -";
    QTest::newRow("NUL in text") << QByteArrayLiteral("x"
                                                      "\0"
                                                      "y<body bgcolor=\"#00000B\">")
                                 << "00000B - - - -";
    QTest::newRow("NUL in a comment")
        << QByteArrayLiteral("<!-- "
                             "\0"
                             " <body bgcolor=#FF0000> --><body bgcolor=\"#00000C\">")
        << "00000C - - - -";
    QTest::newRow("NUL in a script") << QByteArrayLiteral("<script>"
                                                          "\0"
                                                          "</script><body bgcolor=\"#00000D\">")
                                     << "00000D - - - -";
    QTest::newRow("quote never closed")
        << QByteArrayLiteral(R"(<body text="#010101"><body bgcolor="#FFFFFF>)") << "- 010101 - - -";
    QTest::newRow("tag never closed")
        << QByteArrayLiteral(R"(<body text="#010102"><p><body bgcolor=#FFFFFF)")
        << "- 010102 - - -";
    QTest::newRow("script never closed")
        << QByteArrayLiteral(R"(<body text="#0000E6"><script>var x = "<body bgcolor=#FF0000>";)")
        << "- 0000E6 - - -";
    for (const char* open : {"<",
                             "</",
                             "<!",
                             "<!-",
                             "<!--",
                             "<!DOCTYPE",
                             "<![CDATA[",
                             "<?",
                             "<body",
                             "<body ",
                             "<body bgcolor",
                             "<body bgcolor=",
                             "<body bgcolor='",
                             "<body bgcolor=\"#fff",
                             "<body bgcolor=#fff",
                             "<script>",
                             "<script><!--",
                             "<script><!--<script>",
                             "<title>",
                             "<textarea>",
                             "<style>",
                             "<svg><![CDATA[",
                             "<template>",
                             "<math><mi>",
                             "&",
                             "&#"})
        QTest::addRow("%s left open", open) << QByteArray(open) + "<body bgcolor=#FF0000"
                                            << "none";

    QByteArray attributes;
    for (int i = 0; i < 20000; ++i)
        attributes += " a" + QByteArray::number(i);
    QTest::newRow("twenty thousand attributes before the color")
        << "<body" + attributes + " bgcolor=\"#00000E\">"
        << "00000E - - - -";
    QByteArray colors;
    for (int i = 1; i < 20000; ++i)
        colors += " bgcolor=#" + QByteArray::number(i, 16).rightJustified(6, '0');
    QTest::newRow("twenty thousand colors of one name") << "<body" + colors + ">"
                                                        << "000001 - - - -";
    QTest::newRow("twenty thousand open divs")
        << "<body text=\"#00000F\">" + QByteArray("<div>").repeated(20000) +
               "<body bgcolor=\"#000010\">"
        << "000010 00000F - - -";
    QTest::newRow("twenty thousand open divs, then as many tables")
        << "<body text=\"#000050\">" + QByteArray("<div>").repeated(20000) +
               QByteArray("<table></table>").repeated(20000) + "<body bgcolor=\"#000051\">"
        << "000051 000050 - - -";
    QTest::newRow("five thousand misnested formatting tags")
        << "<body text=\"#000011\">" + QByteArray("<b><div>").repeated(5000) +
               QByteArray("</b>").repeated(5000) + "<body bgcolor=\"#000012\">"
        << "000012 000011 - - -";
    QTest::newRow("svg five thousand deep")
        << "<body text=\"#000013\">" + QByteArray("<svg>").repeated(5000) +
               "<style><body bgcolor=\"#000014\"></style>"
        << "000014 000013 - - -";
    QTest::newRow("tables three thousand deep")
        << "<body text=\"#000015\">" + QByteArray("<table><tr><td>").repeated(3000) +
               "<body bgcolor=\"#000016\">"
        << "000016 000015 - - -";
    QTest::newRow("templates three thousand deep")
        << "<body text=\"#000017\">" + QByteArray("<template>").repeated(3000) +
               "<body bgcolor=\"#FF0000\">"
        << "- 000017 - - -";
    QTest::newRow("templates opened and closed")
        << "<body text=\"#000018\">" + QByteArray("<template>").repeated(300) +
               QByteArray("</template>").repeated(300) + "<body bgcolor=\"#000019\">"
        << "000019 000018 - - -";
    QByteArray opened, closed;
    for (int i = 0; i < 5000; ++i) {
        opened += "<x-" + QByteArray::number(i) + '>';
        closed += "</x-" + QByteArray::number(i) + '>';
    }
    QTest::newRow("five thousand elements of their own names")
        << "<body text=\"#00001A\">" + opened + closed + "<body bgcolor=\"#00001B\">"
        << "00001B 00001A - - -";
    QTest::newRow("a tag name of a hundred thousand letters")
        << "<" + QByteArray(100000, 'a') + " bgcolor=#FF0000><body bgcolor=\"#00001C\">"
        << "00001C - - - -";
    QTest::newRow("a value of a hundred thousand characters")
        << "<body title=\"" + QByteArray(100000, 'x') + "\" bgcolor=\"#00001D\">"
        << "00001D - - - -";
}

void TestPastedColors::hostileText() {
    comparePage();
}

// Cut anywhere before its body tag ends, this page shows no colors: every construct holding a
// body tag, left open, runs to the end of the text, as it does in a browser.
void TestPastedColors::everyPrefixOfAPage() {
    const std::string page = R"(<!DOCTYPE html>
<html><head>
<title>Colors <body bgcolor=#111111></title>
<!-- <body bgcolor="#222222"> -->
<script>var s = '<body bgcolor="#333333">'; /* <!-- */ </script>
<style>/* <body bgcolor=#444444> */</style>
<meta name="description" content="<body bgcolor=#555555>">
<template><body bgcolor=#666666></template>
<noscript><body bgcolor=#777777></noscript>
<?php echo '<body bgcolor=#888888>' ?>
</head>
<body bgcolor="#FFFFF0" text="#333333" link="#0645AD" vlink="#0B0080" alink="#FF0000">
<p>Hello</p>
</body>
</html>
)";
    const std::string bodyTagEnd = R"(alink="#FF0000">)";
    const std::size_t end = page.find(bodyTagEnd) + bodyTagEnd.size();
    for (std::size_t length = 0; length <= page.size(); ++length) {
        const QString gives = Read(std::string_view(page).substr(0, length));
        const QString shown = length < end ? QStringLiteral("none")
                                           : QStringLiteral("FFFFF0 333333 0645AD 0B0080 FF0000");
        if (gives != shown)
            QFAIL(qPrintable(QStringLiteral("cut after %1 characters: %2").arg(length).arg(gives)));
    }
}

void TestPastedColors::tagInsideALargePage() {
    const std::string filler(512 * 1024, 'x');
    const std::string page = "<html><head><style>" + filler + "</style></head>" +
                             "<body bgcolor=#102030 vlink=#405060>" + filler + "</body></html>";
    QCOMPARE(Read(page), QStringLiteral("102030 - - 405060 -"));
    QCOMPARE(Read(filler + filler + " <p>"), QStringLiteral("none"));
}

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
    QTest::newRow("777777 on white is cut, not rounded up")
        << Rgb{0x77, 0x77, 0x77} << white << "4.47:1";
    QTest::newRow("link 0000EE against black text") << Rgb{0, 0, 0xEE} << black << "2.23:1";
    QTest::newRow("pure red on white") << Rgb{255, 0, 0} << white << "3.99:1";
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
    const auto add = [](const char* name, const auto& pairs, int hundredths) {
        QTest::newRow(name) << std::vector<test::ColorPair>(std::begin(pairs), std::end(pairs))
                            << hundredths;
    };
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
        for (const auto& [fore, back] : {std::pair(lighter, darker), std::pair(darker, lighter)})
            if (ContrastHundredths(fore, back) != hundredths)
                QFAIL(qPrintable(
                    QStringLiteral("%1 on %2: %3")
                        .arg(QString::number(pair.lighter, 16), QString::number(pair.darker, 16))
                        .arg(ContrastHundredths(fore, back))));
    }
}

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
    QVERIFY2(link.startsWith(note + u'\n'), qPrintable(link));
}

void TestPastedColors::componentsOutsideTheRange_data() {
    QTest::addColumn<Rgb>("color");
    QTest::newRow("red below 0") << Rgb{-1, 0, 0};
    QTest::newRow("green above 255") << Rgb{0, 256, 0};
    QTest::newRow("blue at the type's largest") << Rgb{0, 0, 32767};
    QTest::newRow("red at the type's smallest") << Rgb{-32768, 0, 0};
}

void TestPastedColors::componentsOutsideTheRange() {
    QFETCH(Rgb, color);
    const Rgb white{255, 255, 255};
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ContrastHundredths(color, white));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ContrastHundredths(white, color));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ContrastRatio(color, white));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ContrastNote(color, white));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, LinkContrastNote(white, white, color));
}

QTEST_GUILESS_MAIN(TestPastedColors)
#include "tst_pastedcolors.moc"
