/*
 * Decides which encoding a page's bytes are in. Sniff asks in order of authority: a byte order
 * mark, then an encoding declared in a meta tag near the start, then whether the whole page is
 * valid UTF-8, with windows-1252 as the last resort. The prescan is a small tag reader in which
 * Run finds tags, GetAttribute reads them and Meta weighs what a meta tag says, turning labels
 * into encodings through ForLabel. An empty name means "nothing found" all along this path, while
 * a Refused form is an answer and is passed on like the others.
 */
#include "pageencoding.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace plix {

namespace {

using Form = PageEncoding::Form;

// One row of the label table. Labels are written in lower case, because ForLabel folds only the
// label it is given before comparing.
struct Label {
    std::string_view label;
    // Empty for the replacement encoding: a page that names it is told by its own label.
    std::string_view name;
    // Rows that leave this out are read as AsciiBytes, which holds for multi-byte encodings such
    // as GBK and Shift_JIS too.
    Form form = Form::AsciiBytes;
};

// The Encoding standard's labels, each with the name of its encoding and how its bytes read.
constexpr Label kLabels[] = {
    {"unicode-1-1-utf-8", "UTF-8"},
    {"unicode11utf8", "UTF-8"},
    {"unicode20utf8", "UTF-8"},
    {"utf-8", "UTF-8"},
    {"utf8", "UTF-8"},
    {"x-unicode20utf8", "UTF-8"},
    {"866", "IBM866"},
    {"cp866", "IBM866"},
    {"csibm866", "IBM866"},
    {"ibm866", "IBM866"},
    {"csisolatin2", "ISO-8859-2"},
    {"iso-8859-2", "ISO-8859-2"},
    {"iso-ir-101", "ISO-8859-2"},
    {"iso8859-2", "ISO-8859-2"},
    {"iso88592", "ISO-8859-2"},
    {"iso_8859-2", "ISO-8859-2"},
    {"iso_8859-2:1987", "ISO-8859-2"},
    {"l2", "ISO-8859-2"},
    {"latin2", "ISO-8859-2"},
    {"csisolatin3", "ISO-8859-3"},
    {"iso-8859-3", "ISO-8859-3"},
    {"iso-ir-109", "ISO-8859-3"},
    {"iso8859-3", "ISO-8859-3"},
    {"iso88593", "ISO-8859-3"},
    {"iso_8859-3", "ISO-8859-3"},
    {"iso_8859-3:1988", "ISO-8859-3"},
    {"l3", "ISO-8859-3"},
    {"latin3", "ISO-8859-3"},
    {"csisolatin4", "ISO-8859-4"},
    {"iso-8859-4", "ISO-8859-4"},
    {"iso-ir-110", "ISO-8859-4"},
    {"iso8859-4", "ISO-8859-4"},
    {"iso88594", "ISO-8859-4"},
    {"iso_8859-4", "ISO-8859-4"},
    {"iso_8859-4:1988", "ISO-8859-4"},
    {"l4", "ISO-8859-4"},
    {"latin4", "ISO-8859-4"},
    {"csisolatincyrillic", "ISO-8859-5"},
    {"cyrillic", "ISO-8859-5"},
    {"iso-8859-5", "ISO-8859-5"},
    {"iso-ir-144", "ISO-8859-5"},
    {"iso8859-5", "ISO-8859-5"},
    {"iso88595", "ISO-8859-5"},
    {"iso_8859-5", "ISO-8859-5"},
    {"iso_8859-5:1988", "ISO-8859-5"},
    {"arabic", "ISO-8859-6"},
    {"asmo-708", "ISO-8859-6"},
    {"csiso88596e", "ISO-8859-6"},
    {"csiso88596i", "ISO-8859-6"},
    {"csisolatinarabic", "ISO-8859-6"},
    {"ecma-114", "ISO-8859-6"},
    {"iso-8859-6", "ISO-8859-6"},
    {"iso-8859-6-e", "ISO-8859-6"},
    {"iso-8859-6-i", "ISO-8859-6"},
    {"iso-ir-127", "ISO-8859-6"},
    {"iso8859-6", "ISO-8859-6"},
    {"iso88596", "ISO-8859-6"},
    {"iso_8859-6", "ISO-8859-6"},
    {"iso_8859-6:1987", "ISO-8859-6"},
    {"csisolatingreek", "ISO-8859-7"},
    {"ecma-118", "ISO-8859-7"},
    {"elot_928", "ISO-8859-7"},
    {"greek", "ISO-8859-7"},
    {"greek8", "ISO-8859-7"},
    {"iso-8859-7", "ISO-8859-7"},
    {"iso-ir-126", "ISO-8859-7"},
    {"iso8859-7", "ISO-8859-7"},
    {"iso88597", "ISO-8859-7"},
    {"iso_8859-7", "ISO-8859-7"},
    {"iso_8859-7:1987", "ISO-8859-7"},
    {"sun_eu_greek", "ISO-8859-7"},
    {"csiso88598e", "ISO-8859-8"},
    {"csisolatinhebrew", "ISO-8859-8"},
    {"hebrew", "ISO-8859-8"},
    {"iso-8859-8", "ISO-8859-8"},
    {"iso-8859-8-e", "ISO-8859-8"},
    {"iso-ir-138", "ISO-8859-8"},
    {"iso8859-8", "ISO-8859-8"},
    {"iso88598", "ISO-8859-8"},
    {"iso_8859-8", "ISO-8859-8"},
    {"iso_8859-8:1988", "ISO-8859-8"},
    {"visual", "ISO-8859-8"},
    {"csiso88598i", "ISO-8859-8-I"},
    {"iso-8859-8-i", "ISO-8859-8-I"},
    {"logical", "ISO-8859-8-I"},
    {"csisolatin6", "ISO-8859-10"},
    {"iso-8859-10", "ISO-8859-10"},
    {"iso-ir-157", "ISO-8859-10"},
    {"iso8859-10", "ISO-8859-10"},
    {"iso885910", "ISO-8859-10"},
    {"l6", "ISO-8859-10"},
    {"latin6", "ISO-8859-10"},
    {"iso-8859-13", "ISO-8859-13"},
    {"iso8859-13", "ISO-8859-13"},
    {"iso885913", "ISO-8859-13"},
    {"iso-8859-14", "ISO-8859-14"},
    {"iso8859-14", "ISO-8859-14"},
    {"iso885914", "ISO-8859-14"},
    {"csisolatin9", "ISO-8859-15"},
    {"iso-8859-15", "ISO-8859-15"},
    {"iso8859-15", "ISO-8859-15"},
    {"iso885915", "ISO-8859-15"},
    {"iso_8859-15", "ISO-8859-15"},
    {"l9", "ISO-8859-15"},
    {"iso-8859-16", "ISO-8859-16"},
    {"cskoi8r", "KOI8-R"},
    {"koi", "KOI8-R"},
    {"koi8", "KOI8-R"},
    {"koi8-r", "KOI8-R"},
    {"koi8_r", "KOI8-R"},
    {"koi8-ru", "KOI8-U"},
    {"koi8-u", "KOI8-U"},
    {"csmacintosh", "macintosh"},
    {"mac", "macintosh"},
    {"macintosh", "macintosh"},
    {"x-mac-roman", "macintosh"},
    {"dos-874", "windows-874"},
    {"iso-8859-11", "windows-874"},
    {"iso8859-11", "windows-874"},
    {"iso885911", "windows-874"},
    {"tis-620", "windows-874"},
    {"windows-874", "windows-874"},
    {"cp1250", "windows-1250"},
    {"windows-1250", "windows-1250"},
    {"x-cp1250", "windows-1250"},
    {"cp1251", "windows-1251"},
    {"windows-1251", "windows-1251"},
    {"x-cp1251", "windows-1251"},
    {"ansi_x3.4-1968", "windows-1252"},
    {"ascii", "windows-1252"},
    {"cp1252", "windows-1252"},
    {"cp819", "windows-1252"},
    {"csisolatin1", "windows-1252"},
    {"ibm819", "windows-1252"},
    {"iso-8859-1", "windows-1252"},
    {"iso-ir-100", "windows-1252"},
    {"iso8859-1", "windows-1252"},
    {"iso88591", "windows-1252"},
    {"iso_8859-1", "windows-1252"},
    {"iso_8859-1:1987", "windows-1252"},
    {"l1", "windows-1252"},
    {"latin1", "windows-1252"},
    {"us-ascii", "windows-1252"},
    {"windows-1252", "windows-1252"},
    {"x-cp1252", "windows-1252"},
    {"cp1253", "windows-1253"},
    {"windows-1253", "windows-1253"},
    {"x-cp1253", "windows-1253"},
    {"cp1254", "windows-1254"},
    {"csisolatin5", "windows-1254"},
    {"iso-8859-9", "windows-1254"},
    {"iso-ir-148", "windows-1254"},
    {"iso8859-9", "windows-1254"},
    {"iso88599", "windows-1254"},
    {"iso_8859-9", "windows-1254"},
    {"iso_8859-9:1989", "windows-1254"},
    {"l5", "windows-1254"},
    {"latin5", "windows-1254"},
    {"windows-1254", "windows-1254"},
    {"x-cp1254", "windows-1254"},
    {"cp1255", "windows-1255"},
    {"windows-1255", "windows-1255"},
    {"x-cp1255", "windows-1255"},
    {"cp1256", "windows-1256"},
    {"windows-1256", "windows-1256"},
    {"x-cp1256", "windows-1256"},
    {"cp1257", "windows-1257"},
    {"windows-1257", "windows-1257"},
    {"x-cp1257", "windows-1257"},
    {"cp1258", "windows-1258"},
    {"windows-1258", "windows-1258"},
    {"x-cp1258", "windows-1258"},
    {"x-mac-cyrillic", "x-mac-cyrillic"},
    {"x-mac-ukrainian", "x-mac-cyrillic"},
    {"chinese", "GBK"},
    {"csgb2312", "GBK"},
    {"csiso58gb231280", "GBK"},
    {"gb2312", "GBK"},
    {"gb_2312", "GBK"},
    {"gb_2312-80", "GBK"},
    {"gbk", "GBK"},
    {"iso-ir-58", "GBK"},
    {"x-gbk", "GBK"},
    {"gb18030", "gb18030"},
    {"big5", "Big5"},
    {"big5-hkscs", "Big5"},
    {"cn-big5", "Big5"},
    {"csbig5", "Big5"},
    {"x-x-big5", "Big5"},
    {"cseucpkdfmtjapanese", "EUC-JP"},
    {"euc-jp", "EUC-JP"},
    {"x-euc-jp", "EUC-JP"},
    {"csiso2022jp", "ISO-2022-JP", Form::Refused},
    {"iso-2022-jp", "ISO-2022-JP", Form::Refused},
    {"csshiftjis", "Shift_JIS"},
    {"ms932", "Shift_JIS"},
    {"ms_kanji", "Shift_JIS"},
    {"shift-jis", "Shift_JIS"},
    {"shift_jis", "Shift_JIS"},
    {"sjis", "Shift_JIS"},
    {"windows-31j", "Shift_JIS"},
    {"x-sjis", "Shift_JIS"},
    {"cseuckr", "EUC-KR"},
    {"csksc56011987", "EUC-KR"},
    {"euc-kr", "EUC-KR"},
    {"iso-ir-149", "EUC-KR"},
    {"korean", "EUC-KR"},
    {"ks_c_5601-1987", "EUC-KR"},
    {"ks_c_5601-1989", "EUC-KR"},
    {"ksc5601", "EUC-KR"},
    {"ksc_5601", "EUC-KR"},
    {"windows-949", "EUC-KR"},
    // The replacement encoding stands for encodings a browser will not decode at all.
    {"csiso2022kr", {}, Form::Refused},
    {"hz-gb-2312", {}, Form::Refused},
    {"iso-2022-cn", {}, Form::Refused},
    {"iso-2022-cn-ext", {}, Form::Refused},
    {"iso-2022-kr", {}, Form::Refused},
    {"replacement", {}, Form::Refused},
    {"unicodefffe", "UTF-16BE", Form::Utf16BigEndian},
    {"utf-16be", "UTF-16BE", Form::Utf16BigEndian},
    {"csunicode", "UTF-16LE", Form::Utf16LittleEndian},
    {"iso-10646-ucs-2", "UTF-16LE", Form::Utf16LittleEndian},
    {"ucs-2", "UTF-16LE", Form::Utf16LittleEndian},
    {"unicode", "UTF-16LE", Form::Utf16LittleEndian},
    {"unicodefeff", "UTF-16LE", Form::Utf16LittleEndian},
    {"utf-16", "UTF-16LE", Form::Utf16LittleEndian},
    {"utf-16le", "UTF-16LE", Form::Utf16LittleEndian},
    {"x-user-defined", "x-user-defined"},
};

// Encodings outside the Encoding standard that a page may still name, in which the bytes of
// markup do not stand for themselves. A browser passes over their labels and reads the page in
// another encoding, which would give a save's bytes a meaning the page's author never wrote.
constexpr std::string_view kRefusedLabels[] = {
    "csucs4",
    "csunicode11utf7",
    "cp037",
    "cp1047",
    "cp500",
    "ebcdic-cp-us",
    "ibm037",
    "ibm1047",
    "ibm500",
    "iso-10646-ucs-4",
    "scsu",
    "bocu-1",
    "ucs-4",
    "unicode-1-1-utf-7",
    "utf-32",
    "utf-32be",
    "utf-32le",
    "utf-7",
    "x-unicode-1-1-utf-7",
    "utf-ebcdic",
};

// Counted in bytes from the start of the page; a meta tag that runs past this point is cut off and
// yields nothing.
constexpr std::size_t kPrescanLength = 1024;

// Tab, line feed, form feed, carriage return and space. Vertical tab is not among them, so isspace
// would not do in its place.
bool IsAsciiBlank(unsigned char c) {
    return c == 0x09 || c == 0x0A || c == 0x0C || c == 0x0D || c == 0x20;
}

// Folds ASCII letters only and ignores the locale, so bytes of 0x80 and above pass through
// unchanged.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// LOWER must already be in lower case, as only TEXT is folded. AT must not exceed the size of
// TEXT, or the unsigned subtraction wraps round and the length test lets the loop read out of
// bounds.
bool StartsFolded(std::string_view text, std::size_t at, std::string_view lower) {
    if (text.size() - at < lower.size())
        return false;
    for (std::size_t i = 0; i < lower.size(); ++i)
        if (Lower(text[at + i]) != lower[i])
            return false;
    return true;
}

PageEncoding Named(Form form, std::string_view name) {
    PageEncoding encoding;
    encoding.form = form;
    encoding.name = std::string(name);
    return encoding;
}

// Both parts are stored in lower case by GetAttribute, so that Meta can compare them directly.
struct Attribute {
    std::string name;
    std::string value;
};

// The prescan's reading of bytes, positions within its 1024.
class Prescanner {
public:
    explicit Prescanner(std::string_view bytes)
        : bytes_(bytes.substr(0, std::min(bytes.size(), kPrescanLength))) {}

    PageEncoding Run();

private:
    bool AtEnd() const { return pos_ >= bytes_.size(); }
    unsigned char Byte() const { return static_cast<unsigned char>(bytes_[pos_]); }
    std::optional<Attribute> GetAttribute();
    std::optional<PageEncoding> Meta();

    // A view of the caller's bytes, which must outlive the scanner.
    std::string_view bytes_;
    // Shared by Run, Meta and GetAttribute, each of which goes on where the one before stopped.
    std::size_t pos_ = 0;
};

// The standard's "get an attribute": none where the tag ends, or the bytes do first.
std::optional<Attribute> Prescanner::GetAttribute() {
    // A "/" between attributes counts as a blank.
    while (!AtEnd() && (IsAsciiBlank(Byte()) || Byte() == '/'))
        ++pos_;
    // The ">" is left unread: GetAttribute keeps answering none at it, and Run then steps over it
    // as plain text.
    if (AtEnd() || Byte() == '>')
        return std::nullopt;
    Attribute attribute;
    for (;;) {
        // An attribute cut off by the end of the bytes is dropped whole, here and below, so half a
        // label is never taken for a full one.
        if (AtEnd())
            return std::nullopt;
        const char c = bytes_[pos_];
        // A "=" where a name should begin is part of the name: "=a=b" gives the name "=a" and the
        // value "b".
        if (c == '=' && !attribute.name.empty()) {
            ++pos_;
            break;
        }
        if (IsAsciiBlank(static_cast<unsigned char>(c))) {
            while (!AtEnd() && IsAsciiBlank(Byte()))
                ++pos_;
            if (AtEnd())
                return std::nullopt;
            // Blanks after a name may still lead to a "=". If they don't, the attribute has no
            // value, and pos_ already stands on the first byte of whatever comes next.
            if (Byte() != '=')
                return attribute;
            ++pos_;
            break;
        }
        // Neither byte is consumed; the next call skips the "/" or ends at the ">".
        if (c == '/' || c == '>')
            return attribute;
        attribute.name += Lower(c);
        ++pos_;
    }
    while (!AtEnd() && IsAsciiBlank(Byte()))
        ++pos_;
    if (AtEnd())
        return std::nullopt;
    const char first = bytes_[pos_];
    // Within quotes, blanks and ">" belong to the value, and only the same quote closes it. pos_
    // ends up past that quote.
    if (first == '"' || first == '\'') {
        for (++pos_;; ++pos_) {
            if (AtEnd())
                return std::nullopt;
            if (bytes_[pos_] == first) {
                ++pos_;
                return attribute;
            }
            attribute.value += Lower(bytes_[pos_]);
        }
    }
    // Nothing between the "=" and the end of the tag: the value is empty, and the ">" stays for
    // the next call.
    if (first == '>')
        return attribute;
    // An unquoted value runs to a blank or ">". A "/" doesn't end it, so "charset=utf-8/>" gives
    // "utf-8/".
    for (;; ++pos_) {
        if (AtEnd())
            return std::nullopt;
        if (IsAsciiBlank(Byte()) || Byte() == '>')
            return attribute;
        attribute.value += Lower(bytes_[pos_]);
    }
}

// The standard's algorithm for extracting a character encoding from a meta element's content.
std::optional<std::string> EncodingFromContent(std::string_view content) {
    std::size_t at = 0;
    for (;;) {
        const std::size_t found = content.find("charset", at);
        if (found == std::string_view::npos)
            return std::nullopt;
        // Past the seven letters of "charset".
        at = found + 7;
        while (at < content.size() && IsAsciiBlank(static_cast<unsigned char>(content[at])))
            ++at;
        if (at >= content.size())
            return std::nullopt;
        // The word wasn't followed by "=", so the search goes on from here. In "charset
        // charset=gbk" the first find stops at 8, the second starts there, and the result is
        // "gbk".
        if (content[at] != '=')
            continue;
        ++at;
        while (at < content.size() && IsAsciiBlank(static_cast<unsigned char>(content[at])))
            ++at;
        if (at >= content.size())
            return std::nullopt;
        const char c = content[at];
        if (c == '"' || c == '\'') {
            // A quote that is never closed gives no label, rather than the rest of the text.
            const std::size_t close = content.find(c, at + 1);
            if (close == std::string_view::npos)
                return std::nullopt;
            return std::string(content.substr(at + 1, close - at - 1));
        }
        // Without quotes the label ends at a blank or ";", so "charset=gbk;x" gives "gbk".
        std::size_t end = at;
        while (end < content.size() && !IsAsciiBlank(static_cast<unsigned char>(content[end])) &&
               content[end] != ';')
            ++end;
        return std::string(content.substr(at, end - at));
    }
}

// From just past "<meta" and the blank or "/" after it; an encoding where the tag gives one.
std::optional<PageEncoding> Prescanner::Meta() {
    // Names met so far in this tag: the first attribute of a name counts and later ones are passed
    // over.
    std::vector<std::string> seen;
    bool gotPragma = false;
    // Three states: unset while nothing has named an encoding, true when it came from content,
    // which counts only beside http-equiv="content-type", and false when it came from charset,
    // which stands alone.
    std::optional<bool> needPragma;
    std::optional<PageEncoding> charset;
    while (const std::optional<Attribute> attribute = GetAttribute()) {
        if (std::find(seen.begin(), seen.end(), attribute->name) != seen.end())
            continue;
        seen.push_back(attribute->name);
        if (attribute->name == "http-equiv") {
            if (attribute->value == "content-type")
                gotPragma = true;
        } else if (attribute->name == "content") {
            if (const std::optional<std::string> label = EncodingFromContent(attribute->value)) {
                // A charset attribute read earlier wins over content, even where its label was
                // unknown.
                if (!charset) {
                    const PageEncoding encoding = PageEncoding::ForLabel(*label);
                    // An unknown label in content leaves charset unset, as though the attribute
                    // were not there.
                    if (!encoding.name.empty()) {
                        charset = encoding;
                        needPragma = true;
                    }
                }
            }
        } else if (attribute->name == "charset") {
            // Replaces whatever content gave, whichever came first. An unknown label leaves an
            // empty name here, and the whole tag then yields nothing.
            charset = PageEncoding::ForLabel(attribute->value);
            needPragma = false;
        }
    }
    // Judged only once the tag has been read, so http-equiv may come after content. A content of
    // "text/html; charset=gbk" without the http-equiv gives none.
    if (!needPragma || (*needPragma && !gotPragma) || !charset || charset->name.empty())
        return std::nullopt;
    // A page that says UTF-16 in bytes that could be read to say so is not in UTF-16.
    if (charset->form == Form::Utf16LittleEndian || charset->form == Form::Utf16BigEndian)
        return Named(Form::AsciiBytes, "UTF-8");
    // The Encoding standard's x-user-defined is read as windows-1252 when a meta tag declares it.
    if (charset->name == "x-user-defined")
        return Named(Form::AsciiBytes, "windows-1252");
    return charset;
}

// Each pass either steps over one construct or stops. Comments and the attributes of other tags
// are read properly, so that a "<meta" written inside them isn't taken for a tag.
PageEncoding Prescanner::Run() {
    const auto isTagNameEnd = [](unsigned char c) {
        return IsAsciiBlank(c) || c == '/';
    };
    const auto isAlpha = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    while (pos_ < bytes_.size()) {
        if (bytes_[pos_] != '<') {
            ++pos_;
            continue;
        }
        if (bytes_.substr(pos_, 4) == "<!--") {
            // To the ">" of the first "-->", which may share its dashes with the "<!--".
            std::size_t at = pos_ + 2;
            // For "<!-->" at 0, the search starts at 2, matches at once, and pos_ becomes 5.
            while (at + 2 < bytes_.size() && bytes_.substr(at, 3) != "-->")
                ++at;
            // An unclosed comment swallows the rest, so nothing after it can name an encoding.
            if (at + 2 >= bytes_.size())
                break;
            pos_ = at + 3;
            continue;
        }
        // The byte after the name must be a blank or "/". That keeps "<metadata" out, and
        // "<meta>", having no attributes, goes to the branch for other tags.
        if (StartsFolded(bytes_, pos_, "<meta") && pos_ + 5 < bytes_.size() &&
            isTagNameEnd(static_cast<unsigned char>(bytes_[pos_ + 5]))) {
            // Five bytes of "<meta" and the one after it.
            pos_ += 6;
            if (std::optional<PageEncoding> found = Meta())
                return *found;
            // The tag said nothing usable; a later meta may still do so. pos_ is now at the tag's
            // ">" or at the end.
            continue;
        }
        const std::size_t next = pos_ + 1;
        const bool endTag = next < bytes_.size() && bytes_[next] == '/';
        // End tags are read as start tags are, attributes included.
        const std::size_t nameAt = endTag ? next + 1 : next;
        if (nameAt < bytes_.size() && isAlpha(static_cast<unsigned char>(bytes_[nameAt]))) {
            pos_ = nameAt;
            // Only a blank or ">" ends the name here, so in "<br/>" the "/" is skipped as part of
            // it.
            while (!AtEnd() && !IsAsciiBlank(Byte()) && Byte() != '>')
                ++pos_;
            // Read only to move pos_ past the attributes: in <a title="<meta charset=gbk>"> the
            // quoted text is consumed as a value, and its ">" doesn't end the tag.
            while (GetAttribute()) {
            }
            continue;
        }
        // Doctypes, processing instructions and end tags without a letter after the "/" run to the
        // next ">", with no regard to quotes. Comments were dealt with above.
        if (next < bytes_.size() &&
            (bytes_[next] == '!' || bytes_[next] == '/' || bytes_[next] == '?')) {
            const std::size_t close = bytes_.find('>', next);
            if (close == std::string_view::npos)
                break;
            pos_ = close + 1;
            continue;
        }
        // A "<" that opens none of these is text; stepping over it keeps the loop moving.
        ++pos_;
    }
    return {};
}

} // namespace

// Blanks around the label and the case of its ASCII letters don't matter: " UTF8 " becomes "utf8"
// and gives "UTF-8". The standard's labels are tried before the refused ones, and an unknown label
// comes back with an empty name.
PageEncoding PageEncoding::ForLabel(std::string_view label) {
    while (!label.empty() && IsAsciiBlank(static_cast<unsigned char>(label.front())))
        label.remove_prefix(1);
    while (!label.empty() && IsAsciiBlank(static_cast<unsigned char>(label.back())))
        label.remove_suffix(1);
    std::string lower(label);
    for (char& c : lower)
        c = Lower(c);
    for (const Label& known : kLabels) {
        if (known.label != lower)
            continue;
        // A replacement label keeps its own spelling in upper case: "hz-gb-2312" is reported as
        // "HZ-GB-2312".
        if (known.name.empty())
            return Named(known.form, Upper(label));
        return Named(known.form, known.name);
    }
    // These have a name too, so Meta and Sniff return them as found instead of going on to guess:
    // "utf-7" gives "UTF-7" with the Refused form.
    for (std::string_view refused : kRefusedLabels)
        if (refused == lower)
            return Named(Form::Refused, Upper(label));
    return {};
}

// Sees only what the page declares in its markup; byte order marks and the check for UTF-8 belong
// to Sniff.
PageEncoding PageEncoding::Prescan(std::string_view bytes) {
    return Prescanner(bytes).Run();
}

// Accepts only the shortest form of each character, no surrogates and nothing above U+10FFFF.
// Empty input and plain ASCII are valid.
bool PageEncoding::IsValidUtf8(std::string_view bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char c = b[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        // The range allowed for the second byte. Certain lead bytes narrow it below; later bytes
        // may be anything from 0x80 to 0xBF.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // Begins at 0xC2 because 0xC0 and 0xC1 could only spell ASCII in two bytes.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            // After 0xE0 a smaller second byte would encode something below U+0800, which fits in
            // two bytes.
            if (c == 0xE0)
                low = 0xA0;
            if (c == 0xED)
                high = 0x9F; // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            // Likewise, below 0x90 the character would be under U+10000 and fit in three bytes.
            if (c == 0xF0)
                low = 0x90;
            // U+10FFFF is F4 8F BF BF, so a second byte of 0x90 or more goes past the last code
            // point.
            if (c == 0xF4)
                high = 0x8F;
        } else {
            // A continuation byte with no lead, 0xC0, 0xC1, or 0xF5 and above.
            return false;
        }
        // The length is tested first, so that b[i + 1] and the loop below stay within the bytes; a
        // character cut off at the end is invalid. E2 82 AC passes: three bytes remain, and 82
        // lies within 80 to BF, as does AC in the loop.
        if (size - i < length || b[i + 1] < low || b[i + 1] > high)
            return false;
        for (std::size_t k = 2; k < length; ++k)
            if (b[i + k] < 0x80 || b[i + k] > 0xBF)
                return false;
        i += length;
    }
    return true;
}

// The first source that answers wins, so a byte order mark overrides any meta tag.
PageEncoding PageEncoding::Sniff(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        PageEncoding encoding = Named(Form::AsciiBytes, "UTF-8");
        // The mark is counted, not removed: BYTES still includes it.
        encoding.bomLength = 3;
        return encoding;
    }
    if (bytes.starts_with("\xFE\xFF") || bytes.starts_with("\xFF\xFE")) {
        // Either mark has brought us here, so the first byte alone tells the order: FE FF is
        // big-endian, FF FE little-endian.
        const bool big = bytes[0] == '\xFE';
        PageEncoding encoding = Named(big ? Form::Utf16BigEndian : Form::Utf16LittleEndian,
                                      big ? "UTF-16BE" : "UTF-16LE");
        encoding.bomLength = 2;
        return encoding;
    }
    PageEncoding prescanned = Prescan(bytes);
    // The test is on the name and not the form, so a refused encoding is returned as well.
    if (!prescanned.name.empty())
        return prescanned;
    // Looks at all the bytes, not just the prescan's part, so one malformed sequence near the end
    // makes the page windows-1252. An empty page comes out as UTF-8.
    return Named(Form::AsciiBytes, IsValidUtf8(bytes) ? "UTF-8" : "windows-1252");
}

} // namespace plix
