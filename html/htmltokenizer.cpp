/*
 * Cuts a page into start tags, end tags and text by one forward walk of pos_, and hands them out
 * one at a time through a single token_ that the next call overwrites. Next looks at the character
 * after a "<" to choose between a tag, a comment, a doctype, a CDATA section and plain text;
 * ReadTag and then ReadAttributes consume a tag up to its ">". When the caller calls SwitchTo
 * right after a start tag, the following Next skips that element's text and yields its end tag,
 * found by the name kept in lastStartTag_. A tag, comment or raw text that the page ends inside of
 * moves pos_ to the end, so later calls go on giving EndOfText. Names and values are views into
 * the page, which has to outlive the tokenizer and what is taken from its tokens.
 */
#include "htmltokenizer.h"

#include <cstring>

namespace plix {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// In the order of HtmlAttribute: index i here is also the index into a token's values and names
// and the bit 1 << i of its present mask, so the two lists must change together. The names are in
// lower case because EqualsFolded folds only the page's side of a comparison.
constexpr std::array<std::string_view, static_cast<std::size_t>(HtmlAttribute::Count)>
    kAttributeNames = {"bgcolor", "text", "link", "vlink",    "alink",
                       "color",   "face", "size", "encoding", "type"};

// One bit for each question, so that a character can answer several: a blank carries 1, 2, 4 and
// 8, "/" carries 2 and 4, and ">" carries 2, 4 and 8.
enum CharClass : unsigned char {
    kBlank = 1,         // HTML's whitespace, a carriage return included: the standard turns it
                        // into a line feed before the tokenizer sees it
    kEndsName = 2,      // ends a tag's name: a blank, "/" or ">"
    kEndsAttribute = 4, // ends an attribute's name: those and "="
    kEndsUnquoted = 8,  // ends an unquoted value: a blank or ">"
    kAlpha = 16,
};

// Built at compile time and indexed by the byte's unsigned value. Bytes that no loop below names,
// such as digits, quotes and those above 127, keep 0 and so end nothing.
constexpr std::array<unsigned char, 256> kClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (unsigned char c : {' ', '\t', '\n', '\f', '\r'})
        classes[c] |= kBlank | kEndsName | kEndsAttribute | kEndsUnquoted;
    for (unsigned char c : {'/', '>'})
        classes[c] |= kEndsName | kEndsAttribute;
    // "=" ends only an attribute's name: in a tag's name or an unquoted value it is an ordinary
    // character.
    classes['='] |= kEndsAttribute;
    // Set apart from "/", which does not end an unquoted value: in "<a href=x/>" the value is "x/"
    // and the tag is not self-closing.
    classes['>'] |= kEndsUnquoted;
    for (int c = 'a'; c <= 'z'; ++c)
        classes[static_cast<std::size_t>(c)] |= kAlpha;
    for (int c = 'A'; c <= 'Z'; ++c)
        classes[static_cast<std::size_t>(c)] |= kAlpha;
    return classes;
}();

// The cast matters where char is signed: a byte above 127 would otherwise become a negative index.
bool Is(char c, CharClass charClass) {
    return kClasses[static_cast<unsigned char>(c)] & charClass;
}

bool IsAlpha(char c) {
    return Is(c, kAlpha);
}

// What ends an end tag's name: it goes on as attributes, as a self-closing tag, or ends.
bool EndsTagName(char c) {
    return Is(c, kEndsName);
}

// Folds ASCII letters only, whatever the locale; other bytes, those of UTF-8 sequences included,
// come back as they are.
char Folded(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only text is folded, so lower must already be in lower case or the two can never match.
bool EqualsFolded(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (Folded(text[i]) != lower[i])
            return false;
    return true;
}

// "body" and the names of the elements whose text is not markup, told by their length and
// first letter before any comparison: this runs for every tag.
TagName BodyOrRawTextName(std::string_view name) {
    // The names looked for run from "xmp" with 3 letters to "plaintext" with 9. The check also
    // keeps the reads of name[0] and name[2] below inside the name.
    if (name.size() < 3 || name.size() > 9)
        return TagName::KnownCount;
    // Length and first letter only pick a candidate; the whole name is still compared here, so
    // "tabla" with its 5 letters and "t" is checked against "title" and refused.
    const auto is = [&](TagName known) {
        return EqualsFolded(name, TagNames::KnownName(known)) ? known : TagName::KnownCount;
    };
    const char first = Folded(name[0]);
    switch (name.size()) {
    case 3:
        return first == 'x' ? is(TagName::Xmp) : TagName::KnownCount;
    case 4:
        return first == 'b' ? is(TagName::Body) : TagName::KnownCount;
    case 5:
        return first == 't'   ? is(TagName::Title)
               : first == 's' ? is(TagName::Style)
                              : TagName::KnownCount;
    case 6:
        return first == 'i'   ? is(TagName::Iframe)
               : first == 's' ? is(TagName::Script)
                              : TagName::KnownCount;
    case 7:
        return first == 'n' ? is(TagName::Noembed) : TagName::KnownCount;
    case 8:
        if (first == 't')
            return is(TagName::Textarea);
        if (first != 'n')
            return TagName::KnownCount;
        // "noframes" and "noscript" share their length and first two letters, and the third tells
        // them apart.
        return Folded(name[2]) == 'f' ? is(TagName::Noframes) : is(TagName::Noscript);
    case 9:
        return first == 'p' ? is(TagName::Plaintext) : TagName::KnownCount;
    default:
        return TagName::KnownCount;
    }
}

} // namespace

// The page is held as a view and the name table as a plain pointer, neither of them owned. A null
// table is allowed and makes ReadTag fall back on BodyOrRawTextName.
HtmlTokenizer::HtmlTokenizer(std::string_view page, TagNames* names)
    : page_(page)
    , names_(names) {}

// Readies the one token for reuse. The arrays of values and names keep what an earlier tag left in
// them, and clearing present is what makes Value answer nothing; an attribute's name likewise
// means something only while its bit is set.
void HtmlTokenizer::Start(HtmlToken::Kind kind) {
    // The values are read only where their bit is set.
    token_.kind = kind;
    token_.text = {};
    token_.name = {};
    token_.nameText = {};
    token_.selfClosing = false;
    token_.quotedValue = false;
    token_.cdata = false;
    token_.present = 0;
}

// Moving pos_ to the end makes the state final: the next call finds nothing to read and comes back
// here. Starting the token anew also throws away a tag that was half read when the page ran out.
const HtmlToken& HtmlTokenizer::EndOfText() {
    pos_ = page_.size();
    Start(HtmlToken::Kind::EndOfText);
    return token_;
}

// Takes offsets into the page, end not included, and leaves pos_ at end; a caller that must skip a
// closing mark after the text moves pos_ on afterwards.
const HtmlToken& HtmlTokenizer::Text(std::size_t begin, std::size_t end) {
    Start(HtmlToken::Kind::Text);
    token_.text = page_.substr(begin, end - begin);
    pos_ = end;
    return token_;
}

// The reference returned is to token_, so whatever is needed from it has to be copied before the
// next call. Inside the loop each path either returns or moves pos_ forward, which is what makes
// it end.
const HtmlToken& HtmlTokenizer::Next(bool inForeignContent, bool textWanted) {
    const std::size_t size = page_.size();
    // Plain text has no end tag, so content_ is left as it is and the rest of the page is given up
    // at once.
    if (content_ == Content::PlainText)
        return EndOfText();
    // The element's text itself is never reported: the search jumps straight to its end tag, and
    // that tag is the token returned.
    if (content_ != Content::Markup) {
        std::size_t nameEnd = 0;
        const std::size_t at =
            content_ == Content::ScriptData ? FindScriptEnd(nameEnd) : FindEndTag(pos_, nameEnd);
        // Cleared before either return, since the switch holds for the text of one element only.
        content_ = Content::Markup;
        if (at == npos)
            return EndOfText();
        // The search has already matched the name against lastStartTag_, so it is not looked up
        // again. The token's nameText stays empty on this path.
        Start(HtmlToken::Kind::EndTag);
        token_.name = lastStartTag_;
        // The attributes of an end tag are read only to find its ">", not kept.
        keep_ = false;
        // nameEnd is the position of the blank, "/" or ">" after the name, which is where
        // ReadAttributes expects to begin.
        pos_ = nameEnd;
        return ReadAttributes() ? token_ : EndOfText();
    }

    const char* const text = page_.data();
    // Gives the page's size when no "<" is left, so that the result can serve directly as the end
    // of a text or as the new position.
    const auto nextLessThan = [&](std::size_t from) {
        const void* found = std::memchr(text + from, '<', size - from);
        return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text) : size;
    };
    while (pos_ < size) {
        if (text[pos_] != '<') {
            const std::size_t next = nextLessThan(pos_);
            // Passing over the run here saves making a token the caller would drop.
            if (!textWanted) {
                pos_ = next;
                continue;
            }
            return Text(pos_, next);
        }
        const std::size_t after = pos_ + 1;
        // A "<" as the page's last character opens nothing and is text.
        if (after == size)
            return Text(pos_, size);
        const char c = page_[after];
        // Only an ASCII letter straight after "<" starts a tag: "<3" and "< b" go on to the text
        // case at the bottom.
        if (IsAlpha(c)) {
            // ReadTag expects pos_ on the first letter of the name.
            pos_ = after;
            return ReadTag(HtmlToken::Kind::StartTag) ? token_ : EndOfText();
        }
        if (c == '/') {
            const std::size_t name = after + 1;
            // A page that ends in "</" has those two characters as text.
            if (name == size)
                return Text(pos_, size);
            if (IsAlpha(page_[name])) {
                pos_ = name;
                return ReadTag(HtmlToken::Kind::EndTag) ? token_ : EndOfText();
            }
            // "</>" is dropped; anything else is a bogus comment.
            pos_ = name;
            // The search starts at the character after "</", so for "</>" it stops at once and
            // drops just those three characters, while "</ b>" is dropped up to its ">".
            SkipPast('>');
            continue;
        }
        if (c == '!') {
            // after is inside the page, so after + 1 is at most its size and substr cannot throw;
            // rest may be empty.
            const std::string_view rest = page_.substr(after + 1);
            if (rest.starts_with("--")) {
                // after stands on the "!", and the two dashes follow it: for a "<!--" at 0, after
                // is 1 and the comment's text starts at 4.
                pos_ = after + 3;
                SkipComment();
                continue;
            }
            if (rest.size() >= 7 && EqualsFolded(rest.substr(0, 7), "doctype")) {
                // Every state of a doctype ends at the first ">", quoted identifiers included.
                pos_ = after + 8;
                // pos_ is just past the word: for "<!doctype" at 0, after is 1 and the search
                // starts at 9.
                SkipPast('>');
                continue;
            }
            // The keyword counts only in capitals and only in foreign content; in other cases it
            // falls through to the bogus comment below and ends at the first ">" instead of at
            // "]]>".
            if (inForeignContent && rest.starts_with("[CDATA[")) {
                const std::size_t begin = after + 8;
                // A section that is never closed runs to the end of the page and is still text,
                // unlike an unfinished tag.
                const std::size_t close = page_.find("]]>", begin);
                Text(begin, close == npos ? size : close);
                // Has to come after Text, which resets the flag when it starts the token.
                token_.cdata = true;
                // Text left pos_ on the "]]>"; these three characters are stepped over so that
                // they are not read as text next.
                pos_ = close == npos ? size : close + 3;
                if (!textWanted)
                    continue;
                return token_;
            }
            // Whatever else follows "<!" is a bogus comment up to the first ">"; "<!>" is the
            // shortest of them.
            pos_ = after + 1;
            SkipPast('>');
            continue;
        }
        if (c == '?') {
            // "<?" opens a bogus comment too, so a processing instruction ends at its first ">",
            // even one inside quotes.
            pos_ = after;
            SkipPast('>');
            continue;
        }
        // A "<" that opens no tag is text.
        const std::size_t next = nextLessThan(after);
        // The search for next began past this "<"; begun at it, it would find the same character
        // again and never advance. The text "a < b" therefore comes as two tokens, "a " and "< b".
        if (!textWanted) {
            pos_ = next;
            continue;
        }
        return Text(pos_, next);
    }
    return EndOfText();
}

// The loops below look at characters through a plain pointer and the class table: a build
// without optimization would otherwise make calls for every character of the page.

bool HtmlTokenizer::ReadTag(HtmlToken::Kind kind) {
    // Called with pos_ on the first letter of a name. On false the page is used up, and Next
    // answers with EndOfText in place of the token.
    const char* const text = page_.data();
    const std::size_t size = page_.size();
    const std::size_t nameStart = pos_;
    std::size_t at = pos_;
    // Only a blank, "/" or ">" ends the name, so "<body<p>" is one tag named "body<p" and no body
    // tag.
    while (at < size && !(kClasses[static_cast<unsigned char>(text[at])] & kEndsName))
        ++at;
    pos_ = at;
    // The page ended inside the name, so there is no tag and the token is not even started.
    if (at == size)
        return false;
    Start(kind);
    const std::string_view name(text + nameStart, at - nameStart);
    token_.nameText = name;
    // Without a table the result is precise only for "body" and the raw-text names, so Font,
    // AnnotationXml and Input below can match only when a table was given.
    token_.name = names_ ? names_->Id(name) : BodyOrRawTextName(name);
    // Kept for the search that a SwitchTo after this tag leads to: it tells which "</name" ends
    // the raw text.
    if (kind == HtmlToken::Kind::StartTag)
        lastStartTag_ = token_.name;
    // Looking up attribute names costs a comparison with up to ten strings each, so it is done
    // only for the elements whose attributes are asked for later. For other tags the attributes
    // are still walked, to find the right ">".
    keep_ = kind == HtmlToken::Kind::StartTag &&
            (token_.name == TagName::Body || token_.name == TagName::Font ||
             token_.name == TagName::AnnotationXml || token_.name == TagName::Input);
    // Emptied before the attributes are read, so that the list holds those of the latest body
    // start tag and not a sum over several.
    if (keepEvery_ && keep_ && token_.name == TagName::Body)
        every_.clear();
    return ReadAttributes();
}

// From the state after a tag's name to its ">", through the standard's attribute states.
bool HtmlTokenizer::ReadAttributes() {
    // Starts right after a tag's name, on the character that ended it, and returns true only once
    // a ">" outside quotes has closed the tag. Each break that leaves ended false means the page
    // ran out first.
    const char* const text = page_.data();
    const std::size_t size = page_.size();
    // A local copy of pos_, written back once at the end, so the loops need not go through the
    // member for each character.
    std::size_t at = pos_;
    const unsigned char* const classes = kClasses.data();
    // The same bytes as text, read as unsigned so that they can index the class table directly.
    const auto* const bytes = reinterpret_cast<const unsigned char*>(text);
    bool ended = false;
    for (;;) {
        while (at < size && (classes[bytes[at]] & kBlank))
            ++at;
        if (at == size)
            break;
        char c = text[at];
        if (c == '>') {
            ++at;
            ended = true;
            break;
        }
        // A slash closes the tag only when ">" comes straight after it. Elsewhere it merely
        // separates, as a blank does: "<body/text=red>" has the attribute text.
        if (c == '/') {
            if (++at == size)
                break;
            if (text[at] == '>') {
                ++at;
                token_.selfClosing = true;
                ended = true;
                break;
            }
            // The character after the slash has not been used up and is looked at afresh, so "//>"
            // still ends as self-closing.
            continue;
        }
        // The first character belongs to the name whatever it is, "=" included.
        const std::size_t nameStart = at++;
        // Since the first character was taken unseen, "<body =x>" has one attribute named "=x"
        // without a value, and the loop is sure to advance.
        while (at < size && !(classes[bytes[at]] & kEndsAttribute))
            ++at;
        const std::string_view name(text + nameStart, at - nameStart);
        // Blanks may stand before the "=", so "bgcolor = red" is one attribute. Only after them is
        // it known whether a value follows.
        while (at < size && (classes[bytes[at]] & kBlank))
            ++at;
        if (at == size)
            break;
        // No "=": the value passed on has no place in the page, which tells "text" from "text=".
        // The character at hand already belongs to what comes next, so it is not stepped over.
        if (text[at] != '=') {
            if (keep_)
                KeepAttribute(name, {});
            continue;
        }
        ++at;
        while (at < size && (classes[bytes[at]] & kBlank))
            ++at;
        if (at == size)
            break;
        c = text[at];
        // The value runs to the next quote of the same kind; the other kind, "<" and ">" are
        // ordinary characters inside it.
        if (c == '"' || c == '\'') {
            const void* close = std::memchr(text + at + 1, c, size - at - 1);
            if (!close) {
                // With the closing quote missing, the rest of the page belongs to the value and
                // the tag never ends.
                at = size;
                break;
            }
            const std::size_t end =
                static_cast<std::size_t>(static_cast<const char*>(close) - text);
            // Set for any tag, whether or not its attributes are kept.
            token_.quotedValue = true;
            if (keep_)
                KeepAttribute(name, std::string_view(text + at + 1, end - at - 1));
            // No blank is needed after the closing quote: a="1"b="2" gives two attributes.
            at = end + 1;
            continue;
        }
        // "name=" directly before ">" has an empty value, given as a view of length 0 on the ">"
        // so that its place in the page is known.
        if (c == '>') {
            if (keep_)
                KeepAttribute(name, std::string_view(text + at, 0));
            ++at;
            ended = true;
            break;
        }
        const std::size_t valueStart = at;
        // Quotes, "=" and "/" inside an unquoted value are part of it. The blank or ">" that ends
        // it is left for the next round of the loop.
        while (at < size && !(classes[bytes[at]] & kEndsUnquoted))
            ++at;
        // The value touches the end of the page, so the tag is unfinished and the attribute is not
        // kept.
        if (at == size)
            break;
        if (keep_)
            KeepAttribute(name, std::string_view(text + valueStart, at - valueStart));
    }
    pos_ = at;
    return ended;
}

void HtmlTokenizer::KeepAttribute(std::string_view name, std::string_view value) {
    // This list takes attributes of unknown names and repeated ones too, so it is filled before
    // the search below drops them.
    if (keepEvery_ && token_.name == TagName::Body)
        every_.emplace_back(name, value);
    for (std::size_t i = 0; i < kAttributeNames.size(); ++i) {
        if (EqualsFolded(name, kAttributeNames[i])) {
            // The first of a name wins: with "text=red text=blue" the first sets bit 1 and stores
            // "red", and the second finds the bit set and changes nothing.
            if (!(token_.present & (1u << i))) {
                token_.values[i] = value;
                token_.names[i] = name;
                token_.present |= 1u << i;
            }
            return;
        }
    }
}

// When c does not come again the rest of the page is skipped, so an unclosed bogus comment or
// doctype swallows all that follows.
void HtmlTokenizer::SkipPast(char c) {
    const std::size_t at = page_.find(c, pos_);
    pos_ = at == npos ? page_.size() : at + 1;
}

// From just past "<!--". The states of a comment's less-than signs change only which errors are
// reported, never where the comment ends, so they are not kept apart here.
void HtmlTokenizer::SkipComment() {
    // Start and StartDash exist because a ">" right after the opening, or after one more dash,
    // closes the comment, which it does not later on. EndDash, End and EndBang stand for having
    // just read "-", "--" and "--!".
    enum class State { Start, StartDash, Comment, EndDash, End, EndBang };
    const std::size_t size = page_.size();
    State state = State::Start;
    // Branches that only change state leave pos_ alone, so that the new state sees the same
    // character; they lead to Comment, which always moves on. If the page ends first, pos_ is left
    // at its end.
    while (pos_ < size) {
        const char c = page_[pos_];
        switch (state) {
        case State::Start:
        case State::StartDash:
            if (c == '>') {
                ++pos_; // "<!-->" and "<!--->" are whole comments
                return;
            }
            if (c == '-') {
                // The opening's dashes do not count towards the end, but two more do: "<!---->"
                // goes Start, StartDash, End and closes at the ">".
                state = state == State::Start ? State::StartDash : State::End;
                ++pos_;
            } else {
                state = State::Comment;
            }
            break;
        case State::Comment: {
            // Nothing but a dash can begin the end of a comment, so the text up to the next one is
            // jumped over.
            const std::size_t dash = page_.find('-', pos_);
            if (dash == npos) {
                pos_ = size;
                return;
            }
            pos_ = dash + 1;
            state = State::EndDash;
            break;
        }
        case State::EndDash:
            if (c == '-') {
                state = State::End;
                ++pos_;
            } else {
                // A lone dash was just text. The character is not consumed here; Comment searches
                // on from it.
                state = State::Comment;
            }
            break;
        case State::End:
            if (c == '>') {
                ++pos_;
                return;
            }
            // "--!" may still close the comment, if a ">" follows.
            if (c == '!') {
                state = State::EndBang;
                ++pos_;
            } else if (c == '-') {
                // Any number of further dashes keeps the state, so "--->" closes the comment as
                // "-->" does.
                ++pos_;
            } else {
                state = State::Comment;
            }
            break;
        case State::EndBang:
            if (c == '>') {
                ++pos_; // "--!>"
                return;
            }
            if (c == '-') {
                // The "!" was text after all, and this dash may begin a new ending: "--!-->"
                // closes at its last three characters.
                state = State::EndDash;
                ++pos_;
            } else {
                state = State::Comment;
            }
            break;
        }
    }
}

// The caller must give an at no greater than the page's size, or the subtraction would wrap round
// to a huge number.
bool HtmlTokenizer::NameFollows(std::size_t at, std::string_view name, std::size_t& end) const {
    if (page_.size() - at < name.size() || !EqualsFolded(page_.substr(at, name.size()), name))
        return false;
    // Written even when the answer is false, so end may be used only after true.
    end = at + name.size();
    // The name has to be ended by a blank, "/" or ">": "</scripts>" does not close a script, nor
    // does "</script" with the page ending right there.
    return end < page_.size() && EndsTagName(page_[end]);
}

// Tests the "<" at lessThan against the element whose text is being read, that of the last start
// tag. The first check keeps lessThan + 2 within the page's size, as NameFollows needs.
bool HtmlTokenizer::IsEndTagOf(std::size_t lessThan, std::size_t& nameEnd) const {
    return lessThan + 1 < page_.size() && page_[lessThan + 1] == '/' &&
           NameFollows(lessThan + 2, TagNames::KnownName(lastStartTag_), nameEnd);
}

// Used for raw text other than a script's, where the first matching end tag ends the content
// whatever stands before it, a "<!--" included.
std::size_t HtmlTokenizer::FindEndTag(std::size_t from, std::size_t& nameEnd) const {
    for (std::size_t at = from; (at = page_.find('<', at)) != npos; ++at)
        if (IsEndTagOf(at, nameEnd))
            return at;
    return npos;
}

// A script's text ends at "</script" unless it sits inside "<!--" and a "<script" after that,
// as the standard's escaped and double-escaped script states have it.
std::size_t HtmlTokenizer::FindScriptEnd(std::size_t& nameEnd) const {
    // Data is plain script text, Escaped is text after "<!--", and DoubleEscaped is text after a
    // "<script" within that. The Dash and DashDash forms remember one dash or at least two just
    // read, since "-->" leads back to Data.
    enum class State {
        Data,
        Escaped,
        EscapedDash,
        EscapedDashDash,
        DoubleEscaped,
        DoubleEscapedDash,
        DoubleEscapedDashDash
    };
    const std::size_t size = page_.size();
    State state = State::Data;
    std::size_t at = pos_;
    // At a "<" in the escaped states: the end of the script, or the state that follows.
    const auto lessThanEscaped = [&](std::size_t lessThan) {
        const std::size_t next = lessThan + 1;
        // The default outcome, set first: the "<" was text, any dashes before it are forgotten,
        // and reading goes on at the character after it.
        state = State::Escaped;
        at = next;
        if (next == size)
            return false;
        // In the escaped states the script's own end tag still ends it. If the name does not
        // match, nameEnd is of no use and the scan goes on at the "/".
        if (page_[next] == '/')
            return IsEndTagOf(lessThan, nameEnd);
        if (!IsAlpha(page_[next]))
            return false;
        // The run takes letters only, so in "<script-x>" it stops at the "-", which ends no name,
        // and the state stays Escaped.
        std::size_t end = next;
        while (end < size && IsAlpha(page_[end]))
            ++end;
        // Without an end to the name the character after the letters is left unread, as it may be
        // a dash or a "<" that matters.
        at = end;
        if (end < size && EndsTagName(page_[end])) {
            // From here a "</script" belongs to the inner script and no longer ends the outer one.
            if (EqualsFolded(page_.substr(next, end - next), "script"))
                state = State::DoubleEscaped;
            at = end + 1;
        }
        return false;
    };
    // The counterpart for double-escaped text, with nothing to return because no tag met here can
    // end the script. In "<!--<script></script></script>" the first end tag only leads back to
    // Escaped, and the second is the one found.
    const auto lessThanDoubleEscaped = [&](std::size_t lessThan) {
        std::size_t next = lessThan + 1;
        state = State::DoubleEscaped;
        at = next;
        if (next == size || page_[next] != '/')
            return;
        // Steps over the "/", so that next is where the name begins when it is compared below.
        std::size_t end = ++next;
        while (end < size && IsAlpha(page_[end]))
            ++end;
        at = end;
        if (end < size && EndsTagName(page_[end])) {
            // Compared with "script" itself rather than with lastStartTag_, as this search runs
            // only for script content.
            if (EqualsFolded(page_.substr(next, end - next), "script"))
                state = State::Escaped;
            at = end + 1;
        }
    };
    // at and state are changed by the two lambdas as well as here; each case moves at forward or
    // returns.
    while (at < size) {
        const char c = page_[at];
        switch (state) {
        case State::Data:
            // In plain script text only a "<" can matter, so the rest is jumped over.
            at = page_.find('<', at);
            if (at == npos)
                return npos;
            if (IsEndTagOf(at, nameEnd))
                return at;
            // compare cuts the three characters short at the end of the page, so a "<" close to it
            // simply does not match.
            if (page_.compare(at + 1, 3, "!--") == 0) {
                // The dashes of "<!--" count as the two before a ">", so "<!-->" goes straight
                // back to Data.
                state = State::EscapedDashDash;
                at += 4;
            } else {
                ++at;
            }
            break;
        case State::Escaped:
        case State::DoubleEscaped: {
            // Only a dash or a "<" changes anything in these two states.
            while (at < size && page_[at] != '-' && page_[at] != '<')
                ++at;
            if (at == size)
                return npos;
            // Taken before the branches below change state.
            const bool escaped = state == State::Escaped;
            if (page_[at] == '-') {
                state = escaped ? State::EscapedDash : State::DoubleEscapedDash;
                ++at;
            } else if (escaped) {
                // Kept aside because lessThanEscaped moves at, while the answer has to be the
                // position of the "<" itself.
                const std::size_t lessThan = at;
                if (lessThanEscaped(lessThan))
                    return lessThan;
            } else {
                lessThanDoubleEscaped(at);
            }
            break;
        }
        case State::EscapedDash:
        case State::EscapedDashDash:
        case State::DoubleEscapedDash:
        case State::DoubleEscapedDashDash: {
            const bool escaped = state == State::EscapedDash || state == State::EscapedDashDash;
            // Only after two dashes does a ">" close the comment; after one, as in "->", the state
            // falls back to the undashed one.
            const bool dashDash =
                state == State::EscapedDashDash || state == State::DoubleEscapedDashDash;
            if (c == '-') {
                // A second dash and each one after it lead here, so "--->" closes as "-->" does.
                state = escaped ? State::EscapedDashDash : State::DoubleEscapedDashDash;
                ++at;
            } else if (c == '<') {
                if (escaped) {
                    const std::size_t lessThan = at;
                    if (lessThanEscaped(lessThan))
                        return lessThan;
                } else {
                    lessThanDoubleEscaped(at);
                }
            } else {
                // "-->" leads back to Data from the double-escaped states too, so one comment end
                // undoes both levels. Another character forgets the dashes but keeps the level.
                state = dashDash && c == '>' ? State::Data
                        : escaped            ? State::Escaped
                                             : State::DoubleEscaped;
                ++at;
            }
            break;
        }
        }
    }
    // The script is never closed; Next then gives EndOfText, and no markup is read from the rest.
    return npos;
}

} // namespace plix
