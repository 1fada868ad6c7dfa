/*
 * Fills the data table of a paste test: each row names a control, the keys, the pasted text and
 * the tag expected afterwards. Expected tags are the default tag with one attribute replaced, or
 * are spelled out where more changes.
 */
#include "pastescenarios.h"

#include <QTest>

namespace plix::e2e {

void AddPastedColorRows(bool withSelection) {
    const QString defaults = QStringLiteral(
        "<body bgcolor=#FFFFFF text=#000000 link=#000000 vlink=#000000 alink=#000000></body>");
    // Works on a copy, as replace edits in place and changes every match. "link=#000000" would
    // also match inside vlink and alink, so callers must pass the longer names.
    const auto defaultsWith = [&](const char* from, const char* to) {
        return QString(defaults).replace(QLatin1String(from), QLatin1String(to));
    };
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag");
    QTest::newRow("a page's body tag into a field with Ctrl+V")
        << "GreenText3"
        << "ctrl+v"
        << "<html><head><title>Home</title></head>\n<BODY bgcolor='#336699' Text=\"fc0\" "
           "class=home>\n<p>Hello</p></body></html>"
        << "<body bgcolor=#336699 text=#FFCC00 link=#000000 vlink=#000000 alink=#000000></body>";
    QTest::newRow("a color onto a slider with Shift+Insert")
        << "hsbgreen4"
        << "shift+Insert"
        << "#0a0B0c" << defaultsWith("vlink=#000000", "vlink=#0A0B0C");
    // The blanks and the line end around the color must be ignored, and the short #abc doubles its
    // digits to #AABBCC.
    if (withSelection)
        QTest::newRow("the selection into a field with the middle button")
            << "BlueText5"
            << ""
            << "  #abc\n"
            << defaultsWith("alink=#000000", "alink=#AABBCC");
    QTest::newRow("a bad tag refused") << "RedText2"
                                       << "ctrl+v"
                                       << "<body bgcolor=#FFFFFF text=navy>" << defaults;
}

} // namespace plix::e2e
