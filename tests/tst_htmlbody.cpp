// Where a page's body start tags count and what the body element gets from them, read through
// the reader alone. The rows of pages, markup and hostile text were first written for the
// pasted colors, each checked against headless Chromium; a row here gives every attribute the
// body ends up with, name and decoded value, as Chromium's document.body has them.
#include "html/attributevalue.h"
#include "html/htmlbody.h"

#include <QTest>

#include <string>

using namespace plix;

namespace {

using Reading = HtmlBody::Reading;

// A row pairs the bytes of a page with a written form of what its body gets; comparePage() reads
// the page, writes the result in that form with Describe() and compares the two. It then holds the
// reader against itself: the default reading against the tree builder's, and the five colors
// against the full list of attributes. The data functions call addPageColumns() before they add a
// row, since the columns have to exist first. Two tests work without rows, one cutting a page at
// each length and one reading very long text. The views made here carry the length, so a NUL does
// not end the page, and they are good only while the byte array lives.
std::string_view View(const QByteArray& page) {
    return std::string_view(page.constData(), static_cast<std::size_t>(page.size()));
}

// How a row writes what the body gets: "none" where no body tag reached it, else each attribute
// as name="value", blank-separated, in the order the body got them.
QString Describe(const std::optional<std::vector<ElementAttribute>>& attributes) {
    // No tag at all and a tag without attributes are different results: the first has no list, the
    // second has an empty one.
    if (!attributes)
        return QStringLiteral("none");
    QStringList described;
    for (const ElementAttribute& attribute : *attributes)
        described << QString::fromStdString(attribute.name + "=\"" + attribute.value + '"');
    return described.join(u' ');
}

// A page as people write it, around what its head holds, its body tag and what follows that.
QByteArray Page(const char* head, const char* bodyTag,
                const char* rest = "<p>Welcome to my home page.</p>") {
    // The head is closed before the body tag, so whatever a row puts into the head must end by
    // itself or it swallows the tag.
    QByteArray page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    if (*head)
        page += QByteArray(head) + '\n';
    return page + "</head>\n" + bodyTag + '\n' + rest + "\n</body>\n</html>\n";
}

// In the order of BodyAttributes::colors, because comparePage() uses one index for both.
constexpr std::array<std::string_view, 5> kColorNames = {"bgcolor", "text", "link", "vlink",
                                                         "alink"};

} // namespace

class TestHtmlBody : public QObject {
    Q_OBJECT

private slots:
    void pages_data();
    void pages();
    void markup_data();
    void markup();
    void hostileText_data();
    void hostileText();
    void everyPrefixOfAPage();
    void tagInsideALargePage();
    void treeTagsAfterTheLastBodyTag_data();
    void treeTagsAfterTheLastBodyTag();
    void everyAttribute_data();
    void everyAttribute();
    void framesetAfterBlankText_data();
    void framesetAfterBlankText();

private:
    // Kept out of the slots, since Qt Test runs private slots as tests.
    void addPageColumns();
    void comparePage();
};

void TestHtmlBody::addPageColumns() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("gives");
}

// Works on the row of the test that calls it. A failing comparison returns from this function
// only, so callers must have nothing left to do after it.
void TestHtmlBody::comparePage() {
    QFETCH(QByteArray, page);
    QFETCH(QString, gives);
    // Points into page, which therefore has to stay alive and unchanged until the last comparison.
    const std::string_view text = View(page);
    // No reading is named here, which leaves the choice between tokens and tree builder to the
    // reader.
    const std::optional<std::vector<ElementAttribute>> every = HtmlBody::EveryBodyAttribute(text);
    QCOMPARE(Describe(every), gives);
    // The tokens alone read a page without svg, math, template or frameset before its last
    // body tag; the tree builder must find the same.
    QVERIFY(every == HtmlBody::EveryBodyAttribute(text, Reading::TreeBuilder));
    const BodyAttributes colors = HtmlBody::Read(text);
    QVERIFY(colors == HtmlBody::Read(text, Reading::TreeBuilder));
    // The quick reading of the five colors gives what the reading of every attribute gives.
    QCOMPARE(colors.fromTag, every.has_value());
    // A color that the body lacks must be missing on both sides, so an absent attribute is kept
    // apart from one with an empty value. Where no body tag counted, the list is taken as empty
    // and all five must be absent.
    for (std::size_t i = 0; i < kColorNames.size(); ++i) {
        std::optional<std::string> expected;
        for (const ElementAttribute& attribute : every.value_or(std::vector<ElementAttribute>{}))
            if (attribute.name == kColorNames[i])
                expected = attribute.value;
        // The quick reading hands out the value as written in the page, so its references are
        // decoded here before it meets the decoded value of the full list.
        const std::optional<std::string> read =
            colors.colors[i] ? std::optional(DecodedAttributeValue(*colors.colors[i]))
                             : std::nullopt;
        QCOMPARE(read, expected);
    }
}

// Pages as people have them, with a "<body" where it is no tag.
void TestHtmlBody::pages_data() {
    addPageColumns();
    // A script's content is raw text up to its end tag, so the tag in the string is only
    // characters.
    QTest::newRow("a head script with a body tag string")
        << Page(R"(<title>Shop</title>
<script>
var banner = '<body bgcolor="#000000" text="#ffffff">';
document.title = "Shop";
</script>)",
                R"(<body bgcolor="#FFFFF0" text="#333333" link="#0645AD">)")
        << R"(bgcolor="#FFFFF0" text="#333333" link="#0645AD")";
    // The script ends at the first "</script>", string or not; the tag after it is the body's.
    QTest::newRow("a script string that ends the script")
        << Page(R"(<script>var t = '</script><body bgcolor="#FF0000">';</script>)",
                R"(<body text="#222222">)")
        << R"(bgcolor="#FF0000" text="#222222")";
    // After a comment opener, a script start tag inside the script makes the next script end tag
    // close only that inner one. The string with the body tag is therefore still script, and the
    // real end comes after the comment closes.
    QTest::newRow("an old script hiding a script in a comment")
        << Page(R"(<script type="text/javascript"><!--
document.write('<script src="ads.js"></script>');
var s = '<body bgcolor="#FF0000">';
//--></script>)",
                R"(<body bgcolor="#E0E0E0" text="#101010">)")
        << R"(bgcolor="#E0E0E0" text="#101010")";
    // A comment opener alone does not hide the script's end tag; only an inner script start tag
    // after it would.
    QTest::newRow("a script with a comment opener in a string")
        << Page(R"(<script>var marker = "<!--";</script>)", R"(<body bgcolor="#ABCDEF">)")
        << R"(bgcolor="#ABCDEF")";
    // Style sheets are raw text too, and their comments mean nothing to the page's parser.
    QTest::newRow("a style sheet comment with an old body tag")
        << Page(R"(<style>
/* was: <body bgcolor=#000000 text=#00FF00> */
body { margin: 0 }
</style>)",
                R"(<body bgcolor="#FAFAFA" text="#202020" vlink="#551A8B">)")
        << R"(bgcolor="#FAFAFA" text="#202020" vlink="#551A8B")";
    // In a title, references are decoded but no tags are read, so the body tag is part of the
    // title.
    QTest::newRow("a title about body tags")
        << Page(R"(<title>Writing <body bgcolor="#000"> by hand</title>)",
                R"(<body bgcolor="#F5F5DC">)")
        << R"(bgcolor="#F5F5DC")";
    // Here the false tag comes after the real one. It names the same two attributes, which the
    // body already has, so rows of this kind elsewhere use an attribute that the real tag lacks.
    QTest::newRow("a textarea holding a body tag")
        << Page(
               R"(<title>Tag maker</title>)", R"(<body bgcolor="#FFFFFF" text="#000080">)",
               R"(<form><textarea name=t><body bgcolor="#FF0000" text="#FFFF00"></textarea></form>)")
        << R"(bgcolor="#FFFFFF" text="#000080")";
    // The content of xmp is raw text. The false tag brings a bgcolor that the body lacks, so it
    // would show in the result if it were read.
    QTest::newRow("an xmp example") << Page("", R"(<body link="#0000EE" alink="#EE0000">)",
                                            R"(<xmp><body bgcolor=#FF0000></xmp>)")
                                    << R"(link="#0000EE" alink="#EE0000")";
    QTest::newRow("an iframe fallback")
        << Page("", R"(<body bgcolor="#C0C0C0">)",
                R"(<iframe src="x.html"><body bgcolor=#FF0000></iframe>)")
        << R"(bgcolor="#C0C0C0")";
    QTest::newRow("a noembed fallback")
        << Page("", R"(<body bgcolor="#C0C0C1">)",
                R"(<embed src="a.swf"><noembed><body bgcolor=#FF0000></noembed>)")
        << R"(bgcolor="#C0C0C1")";
    QTest::newRow("noframes in the head")
        << Page(R"(<noframes><body bgcolor="#FF0000"></noframes>)", R"(<body bgcolor="#C0C0C2">)")
        << R"(bgcolor="#C0C0C2")";
    // The reader treats noscript as a browser with scripting on does, as raw text.
    QTest::newRow("noscript in the head")
        << Page(R"(<noscript><body bgcolor="#FF0000"></noscript>)", R"(<body bgcolor="#C0C0C3">)")
        << R"(bgcolor="#C0C0C3")";
    QTest::newRow("noscript in the body")
        << Page("", R"(<body text="#C0C0C4">)", R"(<noscript><body bgcolor="#FF0000"></noscript>)")
        << R"(text="#C0C0C4")";
    // Nothing ends plaintext, so the rest of the page is text.
    QTest::newRow("plaintext before a later body tag")
        << QByteArrayLiteral(
               R"(<html><head><title>x</title></head><body text="#123456"><plaintext><body bgcolor="#FF0000">)")
        << R"(text="#123456")";
    // A body tag inside a template is dropped: the template's content is apart from the page, and
    // its attributes do not reach the body.
    QTest::newRow("a template in the head")
        << Page(R"(<template id="row"><body bgcolor="#FF0000" text="#FFFFFF"></template>)",
                R"(<body bgcolor="#F0F8FF" text="#2F4F4F">)")
        << R"(bgcolor="#F0F8FF" text="#2F4F4F")";
    QTest::newRow("a template in the body")
        << Page("", R"(<body bgcolor="#F0F8FE">)",
                R"(<template><tr><td><body text="#FF0000"></td></tr></template>)")
        << R"(bgcolor="#F0F8FE")";
    // Inside a quoted value a greater-than sign does not end the tag.
    QTest::newRow("a meta description holding a body tag")
        << Page(R"(<meta name="description" content="<body bgcolor=#ff0000>">)",
                R"(<body bgcolor="#EEEEEE">)")
        << R"(bgcolor="#EEEEEE")";
    // A question mark after the less-than sign starts a bogus comment, which ends at the first
    // greater-than sign, here the one of the false tag. The rest of the instruction is text.
    QTest::newRow("a processing instruction")
        << QByteArrayLiteral(R"(<?php echo '<body bgcolor="#FF0000">'; ?>
<html><body bgcolor="#DDDDDD">)")
        << R"(bgcolor="#DDDDDD")";
    // Outside svg and math a CDATA opener is also a bogus comment, ended by the false tag's
    // greater-than sign; the closing brackets become text.
    QTest::newRow("CDATA outside foreign content")
        << QByteArrayLiteral(
               R"(<html><head></head><![CDATA[ <body bgcolor="#FF0000"> ]]><body bgcolor="#DDDDDE">)")
        << R"(bgcolor="#DDDDDE")";
    // Inside svg the section is real and runs to its closing brackets, so the whole false tag is
    // text.
    QTest::newRow("CDATA in svg")
        << QByteArrayLiteral(
               R"(<html><body bgcolor="#DDDDDF"><svg><![CDATA[ <body text="#FF0000"> ]]></svg></body></html>)")
        << R"(bgcolor="#DDDDDF")";
    // A greater-than sign ends a doctype even within its quoted identifier, so the false tag is
    // used up and only the quote and the sign after it are left as text.
    QTest::newRow("a doctype holding a body tag")
        << QByteArrayLiteral(R"(<!DOCTYPE html PUBLIC "<body bgcolor=#FF0000>">
<html><body text="#0000AA">)")
        << R"(text="#0000AA")";
    // The end tag takes the false tag's name and color as attributes of its own and ends at the
    // first greater-than sign outside quotes.
    QTest::newRow("an end tag with attributes")
        << QByteArrayLiteral(
               R"(<html><head></x <body bgcolor="#FF0000">></head><body text="#0000AB">)")
        << R"(text="#0000AB")";
    // A less-than sign does not end a tag name, so the first tag's name is made of both words and
    // is not body.
    QTest::newRow("glued body tags") << QByteArrayLiteral(R"(<body<body bgcolor="#FF0000">
<body text="#0000AC">)") << R"(text="#0000AC")";
    // This comment closes at once, so the first body tag counts. The second brings the same name
    // and changes nothing.
    QTest::newRow("a comment <!--> is whole")
        << QByteArrayLiteral(R"(<html><!--> <body bgcolor="#00AA00"> -->
<body bgcolor="#FF0000">)")
        << R"(bgcolor="#00AA00")";
    QTest::newRow("a comment <!---> is whole")
        << QByteArrayLiteral(R"(<html><!---> <body bgcolor="#00AA01"> -->
<body bgcolor="#FF0000">)")
        << R"(bgcolor="#00AA01")";
    // The exclamation mark form closes a comment as well; otherwise the comment would run on over
    // the real tag to the end of the text.
    QTest::newRow("a comment ended by --!>")
        << QByteArrayLiteral(R"(<html><head><!-- old: <body bgcolor="#000000"> --!> </head>
<body bgcolor="#FFFFEE">)")
        << R"(bgcolor="#FFFFEE")";
    QTest::newRow("a commented-out old body tag")
        << Page("", R"(<!-- <body bgcolor="#000000" text="#FFFFFF"> -->
<body bgcolor="#FFFFFF" text="#000000" link="#0000FF" vlink="#800080" alink="#FF0000">)")
        << R"(bgcolor="#FFFFFF" text="#000000" link="#0000FF" vlink="#800080" alink="#FF0000")";
    // The unclosed comment takes the rest of the text, the real body tag with it.
    QTest::newRow("a comment never closed")
        << QByteArrayLiteral(R"(<html><head><title>x</title></head><!-- <body bgcolor="#000000">
<body bgcolor="#FFFFFF">)")
        << "none";
    QTest::newRow("a comment opener in an attribute value")
        << QByteArrayLiteral(
               R"(<html><head><meta name="x" content="<!--"></head><body bgcolor="#123123">)")
        << R"(bgcolor="#123123")";
    // The text color stays #111111, as the first value of a name wins. Names that are new to the
    // body are added behind those it has, in the order of the later tag.
    QTest::newRow("a later body tag adds what the first lacks")
        << Page("", R"(<body text="#111111">)", R"(<div>content</div>
<body bgcolor="#EEEEEE" text="#999999" link="#0000CC">)")
        << R"(text="#111111" bgcolor="#EEEEEE" link="#0000CC")";
    // Neither the body's nor the page's end tag stops a later body tag from adding to the body.
    QTest::newRow("a body tag after the html end tag")
        << QByteArrayLiteral(R"(<html><body text="#111112"></body></html>
<body bgcolor="#EEEEEF">)")
        << R"(text="#111112" bgcolor="#EEEEEF")";
    QTest::newRow("a body tag in a table cell")
        << QByteArrayLiteral(
               R"(<html><body text="#111113"><table><tr><td><body bgcolor="#EEEEE0"></td></tr></table>)")
        << R"(text="#111113" bgcolor="#EEEEE0")";
    // The title of an svg holds HTML, unlike the HTML title element, whose content is text, so the
    // body tag in it is read as a tag.
    QTest::newRow("a body tag in an svg title")
        << QByteArrayLiteral(
               R"(<html><body text="#111114"><svg><title><body bgcolor="#EEEEE1"></title></svg>)")
        << R"(text="#111114" bgcolor="#EEEEE1")";
    QTest::newRow("a body tag in math")
        << QByteArrayLiteral(
               R"(<html><body text="#111115"><math><mi><body bgcolor="#EEEEE2"></mi></math>)")
        << R"(text="#111115" bgcolor="#EEEEE2")";
    // An open select does not keep the tag from the body.
    QTest::newRow("a body tag in a select")
        << QByteArrayLiteral(
               R"(<body text="#0000F8"><select><option>a<body bgcolor="#0000F7"></select>)")
        << R"(text="#0000F8" bgcolor="#0000F7")";
    // A frameset page has no body to take attributes, and noframes holds raw text besides.
    QTest::newRow("a frameset page")
        << QByteArrayLiteral(
               R"(<html><head></head><frameset cols="50%,50%"><frame src="a.html"><noframes><body bgcolor="#FF0000"></noframes></frameset></html>)")
        << "none";
    QTest::newRow("an iframe srcdoc")
        << QByteArrayLiteral(
               R"(<html><body bgcolor="#EEEEE3"><iframe srcdoc="<body bgcolor=#FF0000>"></iframe>)")
        << R"(bgcolor="#EEEEE3")";
    // The body tag opens the body with the head skipped; the head tag that follows is ignored.
    QTest::newRow("a body tag before the head")
        << QByteArrayLiteral(R"(<body bgcolor="#0000ED"><head><title>x</title></head>)")
        << R"(bgcolor="#0000ED")";
    // Text opens a body by itself, and the tag after it fills in the attributes which that body
    // lacks.
    QTest::newRow("text before the first body tag")
        << QByteArrayLiteral(R"(Hello <body bgcolor="#0000EC">)") << R"(bgcolor="#0000EC")";
}

void TestHtmlBody::pages() {
    comparePage();
}

// What the tokenizer and the tree builder decide, each in a few tags.
void TestHtmlBody::markup_data() {
    addPageColumns();
    // After a col, a template takes nothing but cols and templates: the script tag is dropped,
    // and its text is markup.
    QTest::newRow("template whose first tag is a col drops a script")
        << QByteArrayLiteral(
               R"(<body text="#0000E9"><template><col><script>var x="</template><body bgcolor=#0000E8>";</script></template>)")
        << R"(text="#0000E9" bgcolor="#0000E8")";
    // Only the HTML style element holds raw text. In svg a style is an ordinary element, so the
    // tag inside it counts.
    QTest::newRow("svg style is not raw text")
        << QByteArrayLiteral(
               R"(<body text="#0000F4"><svg><style><body bgcolor="#0000F3"></style></svg>)")
        << R"(text="#0000F4" bgcolor="#0000F3")";
    // Within foreignObject the HTML rules are back, and with them the textarea that turns a tag
    // into text.
    QTest::newRow("svg foreignObject holds html")
        << QByteArrayLiteral(
               R"(<body text="#0000F2"><svg><foreignObject><textarea><body bgcolor=#FF0000></textarea></foreignObject></svg><body link="#0000F1">)")
        << R"(text="#0000F2" link="#0000F1")";
    // The encoding makes the element hold HTML, so xmp is raw text again; the next row leaves the
    // encoding out, and xmp is then a plain math element.
    QTest::newRow("annotation-xml as html")
        << QByteArrayLiteral(
               R"(<body text="#0000F0"><math><annotation-xml encoding="text/html"><xmp><body bgcolor=#FF0000></xmp></annotation-xml></math>)")
        << R"(text="#0000F0")";
    QTest::newRow("annotation-xml not as html")
        << QByteArrayLiteral(
               R"(<body text="#0000EF"><math><annotation-xml><xmp><body bgcolor=#0000EE></xmp></annotation-xml></math>)")
        << R"(text="#0000EF" bgcolor="#0000EE")";
    // A font tag with a color, face or size ends the math, so the style that follows is an HTML
    // one and hides the tag.
    QTest::newRow("math font with a color leaves math")
        << QByteArrayLiteral(
               R"(<body text="#000023"><math><font color=red><style><body bgcolor="#FF0000"></style>)")
        << R"(text="#000023")";
    QTest::newRow("math font without attributes stays")
        << QByteArrayLiteral(
               R"(<body text="#000024"><math><font><style><body bgcolor="#000025"></style>)")
        << R"(text="#000024" bgcolor="#000025")";
    // A stray end tag of p closes the svg, which makes the style after it raw text.
    QTest::newRow("svg end tag p leaves svg")
        << QByteArrayLiteral(
               R"(<body text="#000026"><svg></p><style><body bgcolor="#FF0000"></style>)")
        << R"(text="#000026")";
    // The slash closes the svg at once, so the CDATA opener is in HTML again and turns into a
    // bogus comment that uses up the body tag.
    QTest::newRow("CDATA after a self-closed svg")
        << QByteArrayLiteral(R"(<body text="#000027"><svg/><![CDATA[<body bgcolor="#000028">]]>)")
        << R"(text="#000027")";
    // The end tag of b reaches past the open div, and the svg goes off the open elements with it.
    // The style is then HTML, and its content raw text.
    QTest::newRow("misnested formatting closes svg")
        << QByteArrayLiteral(
               R"(<body text="#0000F5"><b><div><svg></b><style>/*<body bgcolor="#FF0000">*/</style>)")
        << R"(text="#0000F5")";
    // An end tag's attributes are read like a start tag's, so the quoted value hides the false tag
    // and the xmp still ends after it.
    QTest::newRow("xmp end tag with attributes")
        << QByteArrayLiteral(
               R"(<html><body text="#00FF00"><xmp>x</xmp title="<body bgcolor=#FF0000>"><body link=#00FF01>)")
        << R"(text="#00FF00" link="#00FF01")";
    // The first script end tag closes only the inner script, and the false tag after it is still
    // script text.
    QTest::newRow("script double escaped")
        << QByteArrayLiteral(
               R"(<body text="#0000FC"><script><!--<script></script><body bgcolor="#FF0000">--></script><body link="#0000FB">)")
        << R"(text="#0000FC" link="#0000FB")";
    // Without an inner script tag the script ends at its first end tag, though the comment in it
    // is open.
    QTest::newRow("script ended inside its comment")
        << QByteArrayLiteral(
               R"(<body text="#0000FA"><script><!--</script><body bgcolor="#0000F9">)")
        << R"(text="#0000FA" bgcolor="#0000F9")";
    // End tags of raw text match in either case, and a blank may follow the name.
    QTest::newRow("script end tag in capitals")
        << QByteArrayLiteral(R"(<body text="#000029"><script>x</SCRIPT ><body bgcolor="#00002A">)")
        << R"(text="#000029" bgcolor="#00002A")";
    QTest::newRow("script end tag with a slash")
        << QByteArrayLiteral(R"(<body text="#00002B"><script>x</script/><body bgcolor="#00002C">)")
        << R"(text="#00002B" bgcolor="#00002C")";
    QTest::newRow("title end tag with a blank")
        << QByteArrayLiteral(R"(<html><head><title>a</title ><body bgcolor="#0000FE">)")
        << R"(bgcolor="#0000FE")";
    // The name must be followed by a blank, a slash or a greater-than sign to end the element; a
    // longer name is plain text.
    QTest::newRow("textarea not ended by a longer name")
        << QByteArrayLiteral(
               R"(<body text="#0000FD"><textarea></textareax><body bgcolor="#FF0000"></textarea>)")
        << R"(text="#0000FD")";
    // The hyphen after the exclamation mark takes the parser back into the comment, which ends
    // only at the regular closer.
    QTest::newRow("comment ended by --!-> is not")
        << QByteArrayLiteral(R"(<!-- a --!-> <body bgcolor=#FF0000> --><body text=#000039>)")
        << R"(text="#000039")";
    // Comments do not nest: the first closer ends both openers.
    QTest::newRow("comment opener inside a comment")
        << QByteArrayLiteral(R"(<!-- <!-- <body bgcolor=#FF0000> --><body text=#00003A>)")
        << R"(text="#00003A")";
    QTest::newRow("comment ended by -- > is not")
        << QByteArrayLiteral(R"(<!-- a -- > <body bgcolor=#FF0000> --><body text=#00003B>)")
        << R"(text="#00003B")";
    // A blank after the slash makes this a bogus comment up to the first greater-than sign; the
    // second sign is text.
    QTest::newRow("bogus end tag")
        << QByteArrayLiteral(R"(</ <body bgcolor=#FF0000>><body text=#00003C>)")
        << R"(text="#00003C")";
    // An end tag without a name is dropped whole and opens nothing.
    QTest::newRow("empty end tag")
        << QByteArrayLiteral(R"(</><body bgcolor=#00003D>)") << R"(bgcolor="#00003D")";
    // A less-than sign starts a tag only before a letter, a slash, an exclamation mark or a
    // question mark; before a blank it is text.
    QTest::newRow("less-than sign as text")
        << QByteArrayLiteral(R"(a < b <body bgcolor=#00003E>)") << R"(bgcolor="#00003E")";
    QTest::newRow("list items and definitions")
        << QByteArrayLiteral(
               R"(<body text=#00003F><ul><li><dl><dd><li><xmp><body bgcolor=#FF0000></xmp>)")
        << R"(text="#00003F")";
    QTest::newRow("select in a table")
        << QByteArrayLiteral(R"(<table><select><option><body bgcolor=#000040></select></table>)")
        << R"(bgcolor="#000040")";
    QTest::newRow("caption") << QByteArrayLiteral(
                                    R"(<table><caption><body bgcolor=#000041></caption></table>)")
                             << R"(bgcolor="#000041")";
    // A column group holds only columns, so the tag first closes the group and is then handled as
    // one in the table.
    QTest::newRow("column group") << QByteArrayLiteral(
                                         R"(<table><colgroup><body bgcolor=#000042></table>)")
                                  << R"(bgcolor="#000042")";
    // A head tag after the body is ignored, but the title in it still takes its content as text.
    QTest::newRow("head after the body")
        << QByteArrayLiteral(
               R"(<body text=#000044></body><head><title><body bgcolor=#FF0000></title>)")
        << R"(text="#000044")";
    QTest::newRow("textarea in an svg title")
        << QByteArrayLiteral(
               R"(<body text=#000045><svg><title><textarea><body bgcolor=#FF0000></textarea></title></svg>)")
        << R"(text="#000045")";
    QTest::newRow("select in a select")
        << QByteArrayLiteral(R"(<body text="#00001E"><select><select><body bgcolor="#00001F">)")
        << R"(text="#00001E" bgcolor="#00001F")";
    // The input must leave the parser where xmp is raw text, or the false tag would add its
    // bgcolor.
    QTest::newRow("input in a select")
        << QByteArrayLiteral(
               R"(<body text="#000020"><select><input><xmp><body bgcolor="#FF0000"></xmp>)")
        << R"(text="#000020")";
    QTest::newRow("form in a table")
        << QByteArrayLiteral(
               R"(<body><table><form><tr><td><body bgcolor="#0000F6"></td></tr></form></table>)")
        << R"(bgcolor="#0000F6")";
    // A nobr inside a nobr closes the outer one first, and the following xmp must still hide its
    // content.
    QTest::newRow("nested nobr")
        << QByteArrayLiteral(R"(<body text=#000048><nobr><nobr><xmp><body bgcolor=#FF0000></xmp>)")
        << R"(text="#000048")";
    QTest::newRow("a in a")
        << QByteArrayLiteral(R"(<body text=#000049><a href=1><a href=2><body bgcolor=#00004A>)")
        << R"(text="#000049" bgcolor="#00004A")";
    QTest::newRow("object")
        << QByteArrayLiteral(R"(<body text="#0000E5"><object><body bgcolor="#0000E4"></object>)")
        << R"(text="#0000E5" bgcolor="#0000E4")";
    // Text makes the body lasting, so the frameset after it is ignored and the later tag can add
    // its color.
    QTest::newRow("frameset after text is dropped")
        << QByteArrayLiteral(R"(hello<frameset></frameset><body bgcolor="#000022">)")
        << R"(bgcolor="#000022")";
    // A div alone leaves the page open to a frameset, which removes the body made for the div.
    QTest::newRow("frameset after a div takes the page")
        << QByteArrayLiteral(
               R"(<html><head></head><div></div><frameset></frameset><body bgcolor=#FF0000>)")
        << "none";
    QTest::newRow("frameset after the head")
        << QByteArrayLiteral(R"(<html><head></head><frameset></frameset><body bgcolor="#FF0000">)")
        << "none";
    // Characters written as references are text and never build a tag.
    QTest::newRow("body start tag markup in text")
        << QByteArrayLiteral(R"(&lt;body bgcolor="#FF0000"&gt;<body text="#0000E1">)")
        << R"(text="#0000E1")";
    // Attributes of the html tag belong to the html element; a bgcolor there is not the body's.
    QTest::newRow("html tag attributes")
        << QByteArrayLiteral(R"(<html bgcolor=#FF0000><body text=#000038>)") << R"(text="#000038")";
    // A quote inside an attribute name is an error, but it stays part of the name, so this is not
    // bgcolor.
    QTest::newRow("attribute name with quotes")
        << QByteArrayLiteral(R"(<body "bgcolor"=#FF0000 text=#000034>)")
        << R"("bgcolor"="#FF0000" text="#000034")";
    // An equals sign where a name should begin becomes its first character, which gives a name of
    // two characters with no value.
    QTest::newRow("equals sign before a name")
        << QByteArrayLiteral(R"(<body =x bgcolor=#000033>)") << R"(=x="" bgcolor="#000033")";
    // HTML counts space, tab, line feed, form feed and carriage return as blanks. With a vertical
    // tab the tag name runs on, so the tag is not a body tag and its text color is lost as well.
    QTest::newRow("vertical tab is no blank")
        << QByteArrayLiteral("<body\vbgcolor=#FF0000 text=#000032>") << "none";
    QTest::newRow("form feeds between attributes")
        << QByteArrayLiteral("<body\fbgcolor=#000030\ftext=#000031>")
        << R"(bgcolor="#000030" text="#000031")";
    QTest::newRow("CR LF between attributes")
        << QByteArrayLiteral("<body\r\nbgcolor=\"#00002D\"\r\ntext=\"#00002E\">")
        << R"(bgcolor="#00002D" text="#00002E")";
}

void TestHtmlBody::markup() {
    comparePage();
}

// Text built to trip a reader up: every construct left open, NULs, thousands of attributes,
// elements nested thousands deep.
void TestHtmlBody::hostileText_data() {
    addPageColumns();
    // QByteArrayLiteral takes its length from the literal, so the NUL and what follows stay in the
    // page. In a tag name a NUL becomes U+FFFD, and the tag is no body tag.
    QTest::newRow("NUL in a tag name")
        << QByteArrayLiteral("<bo"
                             "\0"
                             "dy bgcolor=#FF0000><body text=\"#0000EB\">")
        << R"(text="#0000EB")";
    // The replaced character makes this a different name, which the body keeps as it is; bgcolor
    // itself is not given.
    QTest::newRow("NUL in an attribute name")
        << QByteArrayLiteral("<body bg"
                             "\0"
                             "color=\"#FF0000\" text=\"#00000A\">")
        << "bg\uFFFDcolor=\"#FF0000\" text=\"#00000A\"";
    QTest::newRow("NUL in text") << QByteArrayLiteral("x"
                                                      "\0"
                                                      "y<body bgcolor=\"#00000B\">")
                                 << R"(bgcolor="#00000B")";
    QTest::newRow("NUL in a comment")
        << QByteArrayLiteral("<!-- "
                             "\0"
                             " <body bgcolor=#FF0000> --><body bgcolor=\"#00000C\">")
        << R"(bgcolor="#00000C")";
    QTest::newRow("NUL in a script") << QByteArrayLiteral("<script>"
                                                          "\0"
                                                          "</script><body bgcolor=\"#00000D\">")
                                     << R"(bgcolor="#00000D")";
    // The value runs on to the end of the text, and a tag that is never finished gives nothing.
    QTest::newRow("quote never closed")
        << QByteArrayLiteral(R"(<body text="#010101"><body bgcolor="#FFFFFF>)")
        << R"(text="#010101")";
    QTest::newRow("tag never closed")
        << QByteArrayLiteral(R"(<body text="#010102"><p><body bgcolor=#FFFFFF)")
        << R"(text="#010102")";
    QTest::newRow("script never closed")
        << QByteArrayLiteral(R"(<body text="#0000E6"><script>var x = "<body bgcolor=#FF0000>";)")
        << R"(text="#0000E6")";
    // Each opening is followed by a body tag without its greater-than sign. Whatever state the
    // opening leaves the reader in, no body tag is finished, so each row gives nothing.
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
    QString given;
    // Builds the page and the expected text side by side: a0 to a19999, each without a value and
    // so expected as empty. The blank at the end of each piece separates it from the next and from
    // the color.
    for (int i = 0; i < 20000; ++i) {
        attributes += " a" + QByteArray::number(i);
        given += QStringLiteral("a%1=\"\" ").arg(i);
    }
    QTest::newRow("twenty thousand attributes before the color")
        << "<body" + attributes + " bgcolor=\"#00000E\">" << given + R"(bgcolor="#00000E")";
    QByteArray colors;
    // Counts from #000001 up to #004E1F, which is 19999 in hexadecimal. The first value must win
    // over all the later ones.
    for (int i = 1; i < 20000; ++i)
        colors += " bgcolor=#" + QByteArray::number(i, 16).rightJustified(6, '0');
    QTest::newRow("twenty thousand colors of one name") << "<body" + colors + ">"
                                                        << R"(bgcolor="#000001")";
    // The tag adds to the body however many elements are open above it.
    QTest::newRow("twenty thousand open divs")
        << "<body text=\"#00000F\">" + QByteArray("<div>").repeated(20000) +
               "<body bgcolor=\"#000010\">"
        << R"(text="#00000F" bgcolor="#000010")";
    // Each table is opened and closed under 20000 open divs. A reader that walks all of them for
    // each table would take 20000 * 20000 = 400 million steps.
    QTest::newRow("twenty thousand open divs, then as many tables")
        << "<body text=\"#000050\">" + QByteArray("<div>").repeated(20000) +
               QByteArray("<table></table>").repeated(20000) + "<body bgcolor=\"#000051\">"
        << R"(text="#000050" bgcolor="#000051")";
    // Each end tag of b finds divs opened inside its b, the case in which the parser has to
    // rebuild the formatting elements around them.
    QTest::newRow("five thousand misnested formatting tags")
        << "<body text=\"#000011\">" + QByteArray("<b><div>").repeated(5000) +
               QByteArray("</b>").repeated(5000) + "<body bgcolor=\"#000012\">"
        << R"(text="#000011" bgcolor="#000012")";
    // The innermost style is an svg one, so the body tag in it is read, and it has to leave all
    // the nested svg elements.
    QTest::newRow("svg five thousand deep")
        << "<body text=\"#000013\">" + QByteArray("<svg>").repeated(5000) +
               "<style><body bgcolor=\"#000014\"></style>"
        << R"(text="#000013" bgcolor="#000014")";
    QTest::newRow("tables three thousand deep")
        << "<body text=\"#000015\">" + QByteArray("<table><tr><td>").repeated(3000) +
               "<body bgcolor=\"#000016\">"
        << R"(text="#000015" bgcolor="#000016")";
    // None of the templates is closed, so the last body tag is still inside them and is dropped.
    QTest::newRow("templates three thousand deep")
        << "<body text=\"#000017\">" + QByteArray("<template>").repeated(3000) +
               "<body bgcolor=\"#FF0000\">"
        << R"(text="#000017")";
    // Once the same number of end tags has closed the templates, a body tag counts again.
    QTest::newRow("templates opened and closed")
        << "<body text=\"#000018\">" + QByteArray("<template>").repeated(300) +
               QByteArray("</template>").repeated(300) + "<body bgcolor=\"#000019\">"
        << R"(text="#000018" bgcolor="#000019")";
    QByteArray opened, closed;
    // The end tags come in the order of the start tags. The first, for x-0, closes all 5000
    // elements at once, and the other 4999 find nothing to close.
    for (int i = 0; i < 5000; ++i) {
        opened += "<x-" + QByteArray::number(i) + '>';
        closed += "</x-" + QByteArray::number(i) + '>';
    }
    QTest::newRow("five thousand elements of their own names")
        << "<body text=\"#00001A\">" + opened + closed + "<body bgcolor=\"#00001B\">"
        << R"(text="#00001A" bgcolor="#00001B")";
    // The long name must be read to its end as one tag, so that its bgcolor does not end up with
    // the body.
    QTest::newRow("a tag name of a hundred thousand letters")
        << "<" + QByteArray(100000, 'a') + " bgcolor=#FF0000><body bgcolor=\"#00001C\">"
        << R"(bgcolor="#00001C")";
    // The color after the long value shows that the reader goes on in the same tag, and the value
    // must come back whole.
    QTest::newRow("a value of a hundred thousand characters")
        << "<body title=\"" + QByteArray(100000, 'x') + "\" bgcolor=\"#00001D\">"
        << "title=\"" + QString(100000, u'x') + R"(" bgcolor="#00001D")";
}

void TestHtmlBody::hostileText() {
    comparePage();
}

// Cut anywhere before its body tag ends, this page gives the body nothing: every construct
// holding a body tag, left open, runs to the end of the text, as it does in a browser.
void TestHtmlBody::everyPrefixOfAPage() {
    // Each false tag has a color of its own, so a failure's message shows which construct let its
    // tag through.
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
    // The position just past the body tag's greater-than sign. A cut of this length is the first
    // that holds the whole tag.
    const std::size_t end = page.find(bodyTagEnd) + bodyTagEnd.size();
    // The upper bound is included, so the uncut page is tested too; length 0 is the empty text.
    for (std::size_t length = 0; length <= page.size(); ++length) {
        const QString gives =
            Describe(HtmlBody::EveryBodyAttribute(std::string_view(page).substr(0, length)));
        const QString shown =
            length < end ? QStringLiteral("none")
                         : QStringLiteral(R"(bgcolor="#FFFFF0" text="#333333" link="#0645AD" )"
                                          R"(vlink="#0B0080" alink="#FF0000")");
        // Compared by hand so that the message can name the length of the cut, which no data row
        // would show here.
        if (gives != shown)
            QFAIL(qPrintable(QStringLiteral("cut after %1 characters: %2").arg(length).arg(gives)));
    }
}

void TestHtmlBody::tagInsideALargePage() {
    // 512 * 1024 = 524288 characters, used once as style text before the tag and once as body text
    // after it, so the page is over a million characters long.
    const std::string filler(512 * 1024, 'x');
    const std::string page = "<html><head><style>" + filler + "</style></head>" +
                             "<body bgcolor=#102030 vlink=#405060>" + filler + "</body></html>";
    QCOMPARE(Describe(HtmlBody::EveryBodyAttribute(page)),
             QStringLiteral(R"(bgcolor="#102030" vlink="#405060")"));
    // Twice the filler with no body tag: the search has to reach the end and still report that
    // there is none.
    QCOMPARE(Describe(HtmlBody::EveryBodyAttribute(filler + filler + " <p>")),
             QStringLiteral("none"));
}

// An svg, math, template or frameset after the last body tag's opening changes nothing the body
// gets: such pages are read from their tokens alone, and the tree builder must agree.
void TestHtmlBody::treeTagsAfterTheLastBodyTag_data() {
    addPageColumns();
    QTest::newRow("svg icon in the body")
        << QByteArrayLiteral(
               R"(<html><head><title>x</title></head><body bgcolor="#A00001"><p>icon <svg><circle r=1 /></svg></p></body></html>)")
        << R"(bgcolor="#A00001")";
    QTest::newRow("math in the body")
        << QByteArrayLiteral(R"(<body text="#A00002"><math><mi>x</mi></math>)")
        << R"(text="#A00002")";
    QTest::newRow("template in the body")
        << QByteArrayLiteral(R"(<body link="#A00003"><template><p>t</p></template>)")
        << R"(link="#A00003")";
    // A body tag written in the page settles that it is no frameset page, so the frameset is
    // ignored and the color stays.
    QTest::newRow("frameset after the body tag is dropped")
        << QByteArrayLiteral(R"(<body vlink="#A00004"><frameset><frame></frameset>)")
        << R"(vlink="#A00004")";
    // Both body tags come before the four elements, so the colors of both are kept.
    QTest::newRow("all four after two body tags")
        << QByteArrayLiteral(
               R"(<p>x</p><body bgcolor=#A00005><div></div><body text=#A00006><svg></svg><math></math><template></template><frameset>)")
        << R"(bgcolor="#A00005" text="#A00006")";
    // The word svg lies behind the opening of the last body tag, inside its value, and is no tag
    // at all.
    QTest::newRow("svg in the last body tag's own value")
        << QByteArrayLiteral(R"(<body title="<svg>" bgcolor="#A00007">)")
        << R"(title="<svg>" bgcolor="#A00007")";
    // The other side of the limit: here the svg comes before the last body tag, so its effect on
    // that tag has to be worked out, while the math after it does not matter.
    QTest::newRow("svg just before the last body tag")
        << QByteArrayLiteral(R"(<body text=#A00008><svg><body bgcolor=#A00009></svg><math>)")
        << R"(text="#A00008" bgcolor="#A00009")";
}

void TestHtmlBody::treeTagsAfterTheLastBodyTag() {
    comparePage();
}

// Every attribute the body element gets, not only the colors, as Chromium's document.body has
// them.
void TestHtmlBody::everyAttribute_data() {
    addPageColumns();
    // The raw strings need a delimiter of their own, because the handler's closing parenthesis and
    // quote would end a plain one.
    QTest::newRow("every attribute of one tag")
        << QByteArrayLiteral(
               R"x(<body class="page" id=top onload="go()" data-x=1 hidden bgcolor=#010203>)x")
        << R"x(class="page" id="top" onload="go()" data-x="1" hidden="" bgcolor="#010203")x";
    // Only names are put in lower case, values stay as written. Class and CLASS are then one name,
    // and the second is dropped.
    QTest::newRow("names in lower case, the first of a name kept")
        << QByteArrayLiteral(R"(<BODY Class=a CLASS=b Data-Y=c>)") << R"(class="a" data-y="c")";
    QTest::newRow("a later body tag adds the names the body lacks")
        << QByteArrayLiteral(R"(<body class=a><p><body class=b id=c>)") << R"(class="a" id="c")";
    // Hexadecimal 41 is A and decimal 66 is B. The last name stands for two code points, so one
    // reference can give more than one character.
    QTest::newRow("named and numeric references")
        << QByteArrayLiteral(R"(<body title="&amp;&lt;&copy;&#x41;&#66;&NotNestedLessLess;">)")
        << "title=\"&<\u00A9AB\u2AA1\u0338\"";
    QTest::newRow("an old reference without its semicolon")
        << QByteArrayLiteral(R"(<body title="&copy 2024 &ampx">)") << "title=\"\u00A9 2024 &ampx\"";
    // The rule keeps addresses with parameters whole. With its semicolon, the reference in the
    // second attribute is decoded although a letter follows.
    QTest::newRow("an old reference before = or a letter stays as written")
        << QByteArrayLiteral(R"(<body data-u="?a=1&copy=2&notit;" data-v=&not;x>)")
        << "data-u=\"?a=1&copy=2&notit;\" data-v=\"\u00ACx\"";
    // An unknown name, a number without digits and a reference cut off by the end of the value all
    // stay as written.
    QTest::newRow("an unknown reference")
        << QByteArrayLiteral(R"(<body title="&nosuch; &#xZ; &#">)")
        << R"(title="&nosuch; &#xZ; &#")";
    QTest::newRow("a body tag in a template adds nothing")
        << QByteArrayLiteral(R"(<body id=a><template><body class=b></template>)") << R"(id="a")";
    // Unlike a template, an svg is left when a body tag comes, and the tag then adds to the body.
    QTest::newRow("a body tag in svg leaves it and adds")
        << QByteArrayLiteral(R"(<body id=a><svg><body class=b>)") << R"(id="a" class="b")";
    QTest::newRow("a body tag in a frameset page")
        << QByteArrayLiteral(R"(<frameset><body id=a>)") << "none";
    // A body tag without attributes is still a body tag, so the result is not the same as with no
    // tag.
    QTest::newRow("a body tag with none") << QByteArrayLiteral(R"(<body><body>)") << "";
}

void TestHtmlBody::everyAttribute() {
    comparePage();
}

// Until the body holds text, a frameset takes the page and the body goes with its attributes.
// Text of blanks alone leaves the frameset its chance: blanks written as character references
// too, and NULs, which the body and foreign content pass over.
void TestHtmlBody::framesetAfterBlankText_data() {
    addPageColumns();
    QTest::newRow("a NUL before a frameset")
        << QByteArrayLiteral("\0<frameset></frameset><body bgcolor=\"#B00001\">") << "none";
    QTest::newRow("a NUL in a div before a frameset")
        << QByteArrayLiteral("<div>\0</div><frameset><body bgcolor=#B00002>") << "none";
    QTest::newRow("a NUL in svg before a frameset")
        << QByteArrayLiteral("<svg>\0 </svg><frameset><body bgcolor=#B00003>") << "none";
    QTest::newRow("a NUL in math before a frameset")
        << QByteArrayLiteral("<math>\0</math><frameset><body bgcolor=#B00004>") << "none";
    // The NUL is passed over, but the letter is text and keeps the body, so the frameset is
    // dropped.
    QTest::newRow("a NUL and a letter before a frameset")
        << QByteArrayLiteral("\0x<frameset><body bgcolor=#B00005>") << R"(bgcolor="#B00005")";
    QTest::newRow("a space reference before a frameset")
        << QByteArrayLiteral("&#32;<frameset><body bgcolor=#B00006>") << "none";
    // Tab, line feed, form feed and space in the forms a reference can take: hexadecimal, decimal,
    // named, with a capital X, and with leading zeros and no semicolon, ended by the next tag.
    QTest::newRow("blank references in a div before a frameset")
        << QByteArrayLiteral("<div>&#x9;&#10;&Tab;&NewLine;&#x0C;&#X20;&#0032</div><frameset><body "
                             "bgcolor=#B00007>")
        << "none";
    QTest::newRow("a blank reference in svg before a frameset")
        << QByteArrayLiteral("<svg>&#x20;</svg><frameset><body bgcolor=#B00008>") << "none";
    // A no-break space is U+00A0, which HTML does not count as a blank, so it is text like a
    // letter.
    QTest::newRow("a no-break space reference before a frameset")
        << QByteArrayLiteral("&nbsp;<frameset><body bgcolor=#B00009>") << R"(bgcolor="#B00009")";
    QTest::newRow("a carriage return reference before a frameset")
        << QByteArrayLiteral("&#13;<frameset><body bgcolor=#B0000E>") << "none";
    // "&#0;" gives U+FFFD, which is text to the standard; Chromium lets the frameset take the
    // page here.
    QTest::newRow("a NUL reference before a frameset")
        << QByteArrayLiteral("&#0;<frameset><body bgcolor=#B0000A>") << R"(bgcolor="#B0000A")";
    // Tab is not one of the old names that work without a semicolon, so the ampersand and the
    // three letters are text.
    QTest::newRow("a tab reference without its semicolon before a frameset")
        << QByteArrayLiteral("&Tab<frameset><body bgcolor=#B0000B>") << R"(bgcolor="#B0000B")";
    // References are not decoded in CDATA, so these are five visible characters and not a space;
    // the next row has a real blank there.
    QTest::newRow("a space reference in CDATA before a frameset")
        << QByteArrayLiteral("<svg><![CDATA[&#32;]]></svg><frameset><body bgcolor=#B0000C>")
        << R"(bgcolor="#B0000C")";
    QTest::newRow("a blank in CDATA before a frameset")
        << QByteArrayLiteral("<svg><![CDATA[ ]]></svg><frameset><body bgcolor=#B0000D>") << "none";
}

void TestHtmlBody::framesetAfterBlankText() {
    comparePage();
}

// The reader needs no window system, so the tests run with a QCoreApplication alone.
QTEST_GUILESS_MAIN(TestHtmlBody)
#include "tst_htmlbody.moc"
