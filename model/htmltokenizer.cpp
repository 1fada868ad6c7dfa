/*
 * Splits an HTML page into start tags, end tags and runs of text, one token for each call of Next,
 * passing over comments, doctypes and other declarations on the way. Next looks at what follows a
 * "<" and hands over to a reader that leaves pos_ just past what it took. Results go into the one
 * token_, which the next call overwrites. content_ tells markup from an element's raw text, which
 * is not reported but searched for the end tag of lastStartTag_. A tag cut off by the end of the
 * page gives no token, only the end.
 */
#include "htmltokenizer.h"

namespace plix {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// The index of a name is also its slot in the token's values and its bit in present, so the order
// has to follow HtmlAttribute: "link" at index 2 uses values[2] and the bit worth 4. The names
// must be lower case for EqualsFolded.
constexpr std::array<std::string_view, static_cast<std::size_t>(HtmlAttribute::Count)>
    kAttributeNames = {"bgcolor", "text", "link", "vlink",    "alink",
                       "color",   "face", "size", "encoding", "type"};

// HTML's whitespace. A carriage return counts too: the standard turns it into a line feed
// before the tokenizer sees it.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

// ASCII letters only, whatever the locale: a "<" before any other byte, one of a UTF-8 sequence
// included, opens no tag.
bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// What ends an end tag's name: it goes on as attributes, as a self-closing tag, or ends.
bool EndsTagName(char c) {
    return IsBlank(c) || c == '/' || c == '>';
}

char Folded(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only text is folded, so lower must hold no capitals: "BgColor" matches "bgcolor", but nothing
// matches a capital in lower.
bool EqualsFolded(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (Folded(text[i]) != lower[i])
            return false;
    return true;
}

} // namespace

HtmlTokenizer::HtmlTokenizer(std::string_view page, TagNames& names)
    : page_(page)
    , names_(names) {}

// The token is cleared because a tag cut off by the end may already have filled part of it. With
// pos_ at the end, each later call of Next ends up here again.
const HtmlToken& HtmlTokenizer::EndOfText() {
    pos_ = page_.size();
    token_ = HtmlToken{};
    return token_;
}

// Takes the half-open range from begin to end as it stands in the page: character references such
// as "&amp;" are not decoded.
const HtmlToken& HtmlTokenizer::Text(std::size_t begin, std::size_t end) {
    token_ = HtmlToken{};
    token_.kind = HtmlToken::Kind::Text;
    token_.text = page_.substr(begin, end - begin);
    pos_ = end;
    return token_;
}

// The caller must say for each call whether it is inside foreign content, since that alone decides
// if "<![CDATA[" opens text or a bogus comment. One stretch of text may come as several tokens:
// "a<3" gives "a" and then "<3".
const HtmlToken& HtmlTokenizer::Next(bool inForeignContent) {
    const std::size_t size = page_.size();
    // Plain text has no end tag, so content_ is left alone and the rest of the page is skipped.
    if (content_ == Content::PlainText)
        return EndOfText();
    if (content_ != Content::Markup) {
        std::size_t nameEnd = 0;
        const std::size_t at =
            content_ == Content::ScriptData ? FindScriptEnd(nameEnd) : FindEndTag(pos_, nameEnd);
        // Raw text lasts for one element only, so the state falls back before the outcome of the
        // search is known.
        content_ = Content::Markup;
        if (at == npos)
            return EndOfText();
        token_ = HtmlToken{};
        token_.kind = HtmlToken::Kind::EndTag;
        // The search matched this very name, so it is not looked up again. What follows the name
        // is still read as attributes, to find the right ">", but KeepAttribute drops them for an
        // end tag.
        token_.name = lastStartTag_;
        pos_ = nameEnd;
        return ReadAttributes() ? token_ : EndOfText();
    }

    while (pos_ < size) {
        if (page_[pos_] != '<') {
            const std::size_t next = page_.find('<', pos_);
            return Text(pos_, next == npos ? size : next);
        }
        const std::size_t after = pos_ + 1;
        // With nothing after it, the "<" is itself the last piece of text; the same goes for "</"
        // below.
        if (after == size)
            return Text(pos_, size);
        const char c = page_[after];
        if (IsAlpha(c)) {
            pos_ = after;
            return ReadTag(HtmlToken::Kind::StartTag) ? token_ : EndOfText();
        }
        if (c == '/') {
            const std::size_t name = after + 1;
            if (name == size)
                return Text(pos_, size);
            if (IsAlpha(page_[name])) {
                pos_ = name;
                return ReadTag(HtmlToken::Kind::EndTag) ? token_ : EndOfText();
            }
            // "</>" is dropped; anything else is a bogus comment.
            pos_ = name;
            // For "</>" the search starts on the ">" itself, so just these three characters go.
            SkipPast('>');
            continue;
        }
        if (c == '!') {
            const std::string_view rest = page_.substr(after + 1);
            if (rest.starts_with("--")) {
                pos_ = after + 3;
                SkipComment();
                continue;
            }
            if (rest.size() >= 7 && EqualsFolded(rest.substr(0, 7), "doctype")) {
                // Every state of a doctype ends at the first ">", quoted identifiers included.
                pos_ = after + 8;
                SkipPast('>');
                continue;
            }
            // Matched with its capitals, as the standard demands. Elsewhere the same characters
            // fall through to the bogus comment below, which ends at the first ">" and not at
            // "]]>".
            if (inForeignContent && rest.starts_with("[CDATA[")) {
                const std::size_t begin = after + 8;
                const std::size_t close = page_.find("]]>", begin);
                Text(begin, close == npos ? size : close);
                // Text has set pos_ to the end of the content; this moves it over the "]]>" too,
                // which would otherwise come back as text. An unclosed section runs to the end of
                // the page.
                pos_ = close == npos ? size : close + 3;
                return token_;
            }
            pos_ = after + 1;
            SkipPast('>');
            continue;
        }
        if (c == '?') {
            pos_ = after;
            SkipPast('>');
            continue;
        }
        // A "<" that opens no tag is text.
        const std::size_t next = page_.find('<', after);
        // The search began after this "<"; from pos_ it would find the same one, and the token
        // would be empty and the scan stand still.
        return Text(pos_, next == npos ? size : next);
    }
    return EndOfText();
}

// Expects pos_ on the first letter of the name, which the caller has checked. False means that the
// page ended inside the tag, and the caller then drops it.
bool HtmlTokenizer::ReadTag(HtmlToken::Kind kind) {
    const std::size_t size = page_.size();
    const std::size_t nameStart = pos_;
    while (pos_ < size && !EndsTagName(page_[pos_]))
        ++pos_;
    if (pos_ == size)
        return false;
    token_ = HtmlToken{};
    token_.kind = kind;
    token_.name = names_.Id(page_.substr(nameStart, pos_ - nameStart));
    // Kept for the raw text that may follow this tag: its end tag is the one with this name. End
    // tags must not change it.
    if (kind == HtmlToken::Kind::StartTag)
        lastStartTag_ = token_.name;
    return ReadAttributes();
}

// From the state after a tag's name to its ">", through the standard's attribute states.
bool HtmlTokenizer::ReadAttributes() {
    const std::size_t size = page_.size();
    const auto skipBlanks = [&] {
        while (pos_ < size && IsBlank(page_[pos_]))
            ++pos_;
        return pos_ < size;
    };
    for (;;) {
        if (!skipBlanks())
            return false;
        char c = page_[pos_];
        if (c == '>') {
            ++pos_;
            return true;
        }
        // Only "/" directly before ">" closes the tag itself. Any other slash just separates: in
        // "<br/ >" the blank after it leaves selfClosing unset.
        if (c == '/') {
            ++pos_;
            if (pos_ == size)
                return false;
            if (page_[pos_] == '>') {
                ++pos_;
                token_.selfClosing = true;
                return true;
            }
            continue;
        }
        // The first character belongs to the name whatever it is, "=" included.
        const std::size_t nameStart = pos_++;
        while (pos_ < size && !EndsTagName(c = page_[pos_]) && c != '=')
            ++pos_;
        const std::string_view name = page_.substr(nameStart, pos_ - nameStart);
        // Blanks may stand on both sides of "=", so "color = red" is one attribute. Without a "=",
        // the character found here is left for the next round, as the start of another attribute
        // or the end of the tag.
        if (!skipBlanks())
            return false;
        if (page_[pos_] != '=') {
            KeepAttribute(name, {});
            continue;
        }
        ++pos_;
        if (!skipBlanks())
            return false;
        c = page_[pos_];
        if (c == '"' || c == '\'') {
            // Only the same quote ends the value, so a ">" or the other quote may stand inside it.
            // No blank is needed after it: the next round starts a new name at once.
            const std::size_t close = page_.find(c, pos_ + 1);
            if (close == npos)
                return false;
            KeepAttribute(name, page_.substr(pos_ + 1, close - pos_ - 1));
            pos_ = close + 1;
            continue;
        }
        if (c == '>') {
            KeepAttribute(name, {});
            ++pos_;
            return true;
        }
        const std::size_t valueStart = pos_;
        // A slash does not end an unquoted value: "<body text=red/>" gives "red/" and is not
        // self-closing.
        while (pos_ < size && !IsBlank(page_[pos_]) && page_[pos_] != '>')
            ++pos_;
        if (pos_ == size)
            return false;
        KeepAttribute(name, page_.substr(valueStart, pos_ - valueStart));
    }
}

// Called for each attribute read, but keeps only those of kAttributeNames, and only on start tags.
void HtmlTokenizer::KeepAttribute(std::string_view name, std::string_view value) {
    if (token_.kind != HtmlToken::Kind::StartTag)
        return;
    for (std::size_t i = 0; i < kAttributeNames.size(); ++i) {
        if (EqualsFolded(name, kAttributeNames[i])) {
            // The first of several attributes with the same name wins, as in the standard. The
            // bit, not the value, records this, so an empty first value also holds its place and
            // differs from a missing attribute.
            if (!(token_.present & (1u << i))) {
                token_.values[i] = value;
                token_.present |= 1u << i;
            }
            return;
        }
    }
}

// Without a match the rest of the page is taken, which ends the loop in Next.
void HtmlTokenizer::SkipPast(char c) {
    const std::size_t at = page_.find(c, pos_);
    pos_ = at == npos ? page_.size() : at + 1;
}

// From just past "<!--". The states of a comment's less-than signs change only which errors are
// reported, never where the comment ends, so they are not kept apart here.
void HtmlTokenizer::SkipComment() {
    // Each state records how much of a possible ending has just been read. A branch that falls
    // back to Comment does not advance pos_, so the same character is read again there: in
    // "a-b-->" the "b" leads back to Comment, and the search then finds the next dash.
    enum class State { Start, StartDash, Comment, EndDash, End, EndBang };
    const std::size_t size = page_.size();
    State state = State::Start;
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
                state = state == State::Start ? State::StartDash : State::End;
                ++pos_;
            } else {
                state = State::Comment;
            }
            break;
        case State::Comment: {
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
                state = State::Comment;
            }
            break;
        case State::End:
            if (c == '>') {
                ++pos_;
                return;
            }
            if (c == '!') {
                state = State::EndBang;
                ++pos_;
            } else if (c == '-') {
                // Further dashes keep the state, so "--->" ends the comment as well.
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
                // The dash after "--!" may be the first of a new "-->", so it counts as one dash
                // already seen.
                state = State::EndDash;
                ++pos_;
            } else {
                state = State::Comment;
            }
            break;
        }
    }
}

// at must not lie beyond the end of the page, or the subtraction wraps around. end has a meaning
// only when the result is true. The character after the name is required, so "</scripts>" does not
// close a script, nor does "</script" as the last thing on the page.
bool HtmlTokenizer::NameFollows(std::size_t at, std::string_view name, std::size_t& end) const {
    if (page_.size() - at < name.size() || !EqualsFolded(page_.substr(at, name.size()), name))
        return false;
    end = at + name.size();
    return end < page_.size() && EndsTagName(page_[end]);
}

bool HtmlTokenizer::IsEndTagOf(std::size_t lessThan, std::size_t& nameEnd) const {
    return lessThan + 1 < page_.size() && page_[lessThan + 1] == '/' &&
           NameFollows(lessThan + 2, names_.Name(lastStartTag_), nameEnd);
}

std::size_t HtmlTokenizer::FindEndTag(std::size_t from, std::size_t& nameEnd) const {
    // The step forward moves off a "<" that did not fit, so that the next search cannot return it
    // again.
    for (std::size_t at = from; (at = page_.find('<', at)) != npos; ++at)
        if (IsEndTagOf(at, nameEnd))
            return at;
    return npos;
}

// A script's text ends at "</script" unless it sits inside "<!--" and a "<script" after that,
// as the standard's escaped and double-escaped script states have it.
std::size_t HtmlTokenizer::FindScriptEnd(std::size_t& nameEnd) const {
    // Escaped is the text after "<!--", DoubleEscaped the text after a "<script" within that; the
    // Dash forms count the dashes just read, to spot "-->". In "<!--<script></script></script>"
    // the first end tag only leads back to Escaped, and the second one ends the script.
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
        // State and position are set first for the plain case, a "<" that means nothing; the
        // branches below override them.
        state = State::Escaped;
        at = next;
        if (next == size)
            return false;
        if (page_[next] == '/')
            return IsEndTagOf(lessThan, nameEnd);
        if (!IsAlpha(page_[next]))
            return false;
        std::size_t end = next;
        while (end < size && IsAlpha(page_[end]))
            ++end;
        at = end;
        // Only a whole word counts, so "<scripts>" changes nothing. If the word ends otherwise, at
        // stays on that character, which may be a "-" or "<" that the main loop has to see.
        if (end < size && EndsTagName(page_[end])) {
            if (EqualsFolded(page_.substr(next, end - next), "script"))
                state = State::DoubleEscaped;
            at = end + 1;
        }
        return false;
    };
    const auto lessThanDoubleEscaped = [&](std::size_t lessThan) {
        std::size_t next = lessThan + 1;
        // An end tag never ends the script from here: "</script" at most returns to Escaped, where
        // the next one can.
        state = State::DoubleEscaped;
        at = next;
        if (next == size || page_[next] != '/')
            return;
        std::size_t end = ++next;
        while (end < size && IsAlpha(page_[end]))
            ++end;
        at = end;
        if (end < size && EndsTagName(page_[end])) {
            if (EqualsFolded(page_.substr(next, end - next), "script"))
                state = State::Escaped;
            at = end + 1;
        }
    };
    while (at < size) {
        const char c = page_[at];
        switch (state) {
        case State::Data:
            at = page_.find('<', at);
            if (at == npos)
                return npos;
            if (IsEndTagOf(at, nameEnd))
                return at;
            if (page_.compare(at + 1, 3, "!--") == 0) {
                // The dashes of "<!--" already count, so "<!-->" goes straight back to Data.
                state = State::EscapedDashDash;
                at += 4;
            } else {
                ++at;
            }
            break;
        case State::Escaped:
        case State::DoubleEscaped: {
            while (at < size && page_[at] != '-' && page_[at] != '<')
                ++at;
            if (at == size)
                return npos;
            const bool escaped = state == State::Escaped;
            if (page_[at] == '-') {
                state = escaped ? State::EscapedDash : State::DoubleEscapedDash;
                ++at;
            } else if (escaped) {
                // lessThanEscaped moves at, so the position of the "<", which is the result, is
                // saved first.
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
            const bool dashDash =
                state == State::EscapedDashDash || state == State::DoubleEscapedDashDash;
            if (c == '-') {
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
                // "-->" leads back to Data from both escaped levels, even when the inner "<script"
                // was not closed. After a single dash, ">" is ordinary text.
                state = dashDash && c == '>' ? State::Data
                        : escaped            ? State::Escaped
                                             : State::DoubleEscaped;
                ++at;
            }
            break;
        }
        }
    }
    return npos;
}

} // namespace plix
