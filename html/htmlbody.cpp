/*
 * Works out which attributes a page's body element ends up with, by running as much of the HTML
 * standard's tree construction as can affect them. FindOpenings first scans the raw text for the
 * last place a body tag could open, and ReadPage then picks either the flat token loop of
 * ReadTokens or a builder that steps through the insertion modes. In the builder, Process hands
 * each token to a mode method, which returns Done or, having changed the mode or the stack,
 * Reprocess. No tree is made: the state is the stack of open elements, the current mode, the modes
 * of open templates, the open form and the flag that says a frameset may still replace the body.
 * Body tags that count reach MergeIntoBody, and reading stops once nothing further can change the
 * result.
 */
#include "htmlbody.h"

#include "blanks.h"

#include "attributevalue.h"
#include "elementsets.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <unordered_set>
#include <utility>

namespace plix {

namespace {

using Kind = HtmlToken::Kind;
using T = TagName;
using namespace elements;

bool IsStart(const HtmlToken& token, TagName name) {
    return token.kind == Kind::StartTag && token.name == name;
}

bool IsStart(const HtmlToken& token, const TagSet& names) {
    return token.kind == Kind::StartTag && names.Has(token.name);
}

bool IsEnd(const HtmlToken& token, TagName name) {
    return token.kind == Kind::EndTag && token.name == name;
}

bool IsEnd(const HtmlToken& token, const TagSet& names) {
    return token.kind == Kind::EndTag && names.Has(token.name);
}

// How many characters of the text just past an "&" a reference to a blank takes ("&#32;",
// "&#x9;", "&Tab;", "&NewLine;" ...), or 0 where it is no such reference.
std::size_t BlankReferenceLength(std::string_view text) {
    // These two names count only in this exact case and with their semicolon. The length returned
    // leaves out the "&", so "&Tab;" gives 4.
    for (std::string_view name : {"Tab;", "NewLine;"})
        if (text.starts_with(name))
            return name.size();
    if (text.empty() || text[0] != '#')
        return 0;
    std::size_t at = 1;
    const bool hex = at < text.size() && (text[at] == 'x' || text[at] == 'X');
    // Steps over the "x" if there is one, since the bool adds as 1 or 0.
    at += hex;
    const std::size_t digits = at;
    std::uint32_t value = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f')
            digit = (c | 0x20) - 'a' + 10;
        if (digit < 0)
            break;
        // The cap keeps a long run of digits from overflowing: the largest product is 0x110000 *
        // 16 + 15, which fits in 32 bits. A capped value is past U+10FFFF and can't be mistaken
        // for a blank, as a wrapped one could.
        value = std::min<std::uint32_t>(value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit),
                                        0x110000);
    }
    // Without digits, as in "&#;" or "&#x", there is no reference, and the caller takes the "&" as
    // an ordinary character.
    if (at == digits)
        return 0;
    // The semicolon is optional but belongs to the reference if present: past the "&", "#32;"
    // takes 4 characters and "#32" takes 3.
    if (at < text.size() && text[at] == ';')
        ++at;
    // The standard keeps a reference to a carriage return as one.
    const bool blank =
        value == ' ' || value == '\t' || value == '\n' || value == '\f' || value == '\r';
    return blank ? at : 0;
}

// Whether a text token holds a character other than a blank, as the tree builder gets its
// characters: with character references decoded (outside CDATA), and a NUL counting only where
// NULS is true. The body and foreign content ignore a NUL, or read it as nothing that bars a
// frameset; the modes before the body read it as any other character.
bool HoldsNonBlank(const HtmlToken& token, bool nuls) {
    const std::string_view text = token.text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsBlank(c) || (c == '\0' && !nuls))
            continue;
        // Inside CDATA an "&" stands for itself, so it falls through and counts as a non-blank.
        if (c == '&' && !token.cdata) {
            if (const std::size_t length = BlankReferenceLength(text.substr(i + 1))) {
                // Lands on the last character of the reference, and the loop's own step moves past
                // it. For "&#32;x" the length is 4, so i goes from 0 to 4, the semicolon, and the
                // next round looks at "x".
                i += length;
                continue;
            }
        }
        return true;
    }
    return false;
}

// Text before the body, in a column group and after it moves the mode on.
bool HasNonBlank(const HtmlToken& token) {
    return HoldsNonBlank(token, true);
}

// Text in the body, a table or foreign content bars a frameset from taking the page.
bool BarsFrameset(const HtmlToken& token) {
    return HoldsNonBlank(token, false);
}

// Only TEXT is folded, and only its ASCII letters, so LOWER must be given in lower case or it
// can't match.
bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
    return text.size() == lower.size() &&
           std::equal(text.begin(), text.end(), lower.begin(), [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
           });
}

// True if the token has the attribute and its decoded value is one of VALUES, which must be in
// lower case. Decoding comes first, so type="&#104;idden" matches "hidden". The value is compared
// whole, so one with a blank around it doesn't match.
bool AttributeIs(const HtmlToken& token, HtmlAttribute attribute,
                 std::initializer_list<std::string_view> values) {
    const std::optional<std::string_view> raw = token.Value(attribute);
    if (!raw)
        return false;
    const std::string value = DecodedAttributeValue(*raw);
    return std::any_of(values.begin(), values.end(),
                       [&](std::string_view v) { return EqualsIgnoringCase(value, v); });
}

// The names of kHeadings, which stand together among the tag names.
constexpr std::array<TagName, 6> Headings() {
    // Built by counting up from H1, which holds only while H1 to H6 are consecutive in TagName.
    std::array<TagName, 6> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = static_cast<TagName>(static_cast<std::size_t>(T::H1) + i);
    return names;
}
// Stops the build if H1 plus five is no longer H6, the numbering that Headings() counts on.
static_assert(Headings().back() == T::H6 && kHeadings.Has(T::H1) && kHeadings.Has(T::H6));

// Pops until the current node is an HTML element of one of the names, or the root.
void PopUntilCurrentIsOneOf(OpenElements& stack, const TagSet& names) {
    // The size check keeps the root on the stack even when no name matches. A foreign element that
    // shares one of the names is popped like the others, because the namespace has to match too.
    while (stack.Size() > 1 &&
           !(stack.Current().ns == Namespace::Html && names.Has(stack.Current().name)))
        stack.Pop();
}

// Start tags that leave foreign content for the HTML element around it.
bool LeavesForeignContent(const HtmlToken& token) {
    // Expects a start or end tag: ForeignContent deals with text before it asks. An end tag is
    // judged by its name alone.
    if (token.kind == Kind::EndTag)
        return kEndTagsBreakingOutOfForeignContent.Has(token.name);
    // A font tag counts by having one of these attributes, whatever the value says. Without them
    // it becomes a foreign element like another unknown tag.
    if (token.name == T::Font)
        return token.Value(HtmlAttribute::Color) || token.Value(HtmlAttribute::Face) ||
               token.Value(HtmlAttribute::Size);
    return kBreakOutOfForeignContent.Has(token.name);
}

} // namespace

// The adoption budget bounds the stack entries that all adoption agency runs together may walk, so
// deeply nested, misnested markup costs time in proportion to the page. A page of 1000 bytes gets
// 6096.
HtmlBody::HtmlBody(std::string_view page)
    : tokenizer_(page, &names_)
    , adoptionBudget_(2 * page.size() + 4096) {}

// Scans bytes without tokenizing, so a match may lie in a comment, a script or an attribute value.
// That suits its use: lastBody is the furthest point where a body tag could open, not proof that
// one does, and a needless tree tag merely selects the slower reading.
HtmlBody::Openings HtmlBody::FindOpenings(std::string_view page) {
    Openings openings;
    // Whether the "<" at AT opens a tag of this name. A character must follow the name and end it,
    // so "<bodyguard" doesn't count, and neither does "<body" cut off by the end of the page.
    const auto opens = [&](std::size_t at, std::string_view name) {
        const std::size_t end = at + 1 + name.size();
        return end < page.size() && EqualsIgnoringCase(page.substr(at + 1, name.size()), name) &&
               (IsBlank(page[end]) || page[end] == '/' || page[end] == '>');
    };
    const char* const text = page.data();
    const std::size_t size = page.size();
    std::size_t firstTreeTag = std::string_view::npos;
    // Jumps from one "<" to the next with memchr. The length shrinks with each step, so after a
    // match on the last byte the search would cover nothing and return null.
    for (const char* found = text;
         (found = static_cast<const char*>(std::memchr(found, '<', size - (found - text))));
         ++found) {
        const auto at = static_cast<std::size_t>(found - text);
        if (at + 1 == size)
            break;
        // Folds the letter's case to choose a branch; opens() then checks the whole name, so a
        // wrong guess here does no harm.
        switch (text[at + 1] | 0x20) {
        case 'b':
            // Overwritten at each match, so the last one stands, while the other four names keep
            // the first match among them.
            if (opens(at, "body"))
                openings.lastBody = at;
            break;
        case 's':
            if (firstTreeTag == std::string_view::npos && opens(at, "svg"))
                firstTreeTag = at;
            break;
        case 'm':
            if (firstTreeTag == std::string_view::npos && opens(at, "math"))
                firstTreeTag = at;
            break;
        case 't':
            if (firstTreeTag == std::string_view::npos && opens(at, "template"))
                firstTreeTag = at;
            break;
        case 'f':
            if (firstTreeTag == std::string_view::npos && opens(at, "frameset"))
                firstTreeTag = at;
            break;
        default:
            break;
        }
    }
    // Such a tag after the last body tag's opening comes after everything that decides what
    // the body gets.
    openings.treeBuilderNeeded =
        openings.lastBody != std::string_view::npos && firstTreeTag < openings.lastBody;
    return openings;
}

// Collects the attributes of the body tags in page order, with the set of names already taken. It
// is used when the caller wants all attributes rather than the colors alone.
struct HtmlBody::Gathered {
    std::vector<ElementAttribute> attributes;
    std::unordered_set<std::string> names;

    // A later attribute of a name the body has, from the same tag or another, is dropped.
    void Add(const std::vector<std::pair<std::string_view, std::string_view>>& tag) {
        for (const auto& [raw, value] : tag) {
            std::string name;
            for (char c : raw) {
                // A NUL in a name becomes U+FFFD, written here as its three UTF-8 bytes. This and
                // the case folding come before the duplicate check, so "BGCOLOR" and "bgcolor" are
                // one name.
                if (c == '\0')
                    name += "\xEF\xBF\xBD";
                else
                    name += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            }
            // The set takes a copy of the name first, and only then is the name moved into the
            // list. In the other order the set would be given an emptied string.
            if (names.insert(name).second)
                attributes.push_back({std::move(name), DecodedAttributeValue(value)});
        }
    }
};

BodyAttributes HtmlBody::Read(std::string_view page, Reading reading) {
    return ReadPage(page, reading, nullptr);
}

// No value means that no body tag counted; an empty list means that one did but had no attributes.
std::optional<std::vector<ElementAttribute>> HtmlBody::EveryBodyAttribute(std::string_view page,
                                                                          Reading reading) {
    Gathered every;
    if (!ReadPage(page, reading, &every).fromTag)
        return std::nullopt;
    return std::move(every.attributes);
}

BodyAttributes HtmlBody::ReadPage(std::string_view page, Reading reading, Gathered* every) {
    const Openings openings = FindOpenings(page);
    // Without even the text of a body tag there is nothing to find, so the page is not tokenized
    // at all.
    if (openings.lastBody == std::string_view::npos)
        return {};
    // The flat reading keeps no stack, so it is taken only if the caller asked for the quickest
    // one and no svg, math, template or frameset opens before the last body tag. In those the same
    // tag could be ignored or mean something else.
    if (reading == Reading::Quickest && !openings.treeBuilderNeeded)
        return ReadTokens(page, openings.lastBody, every);
    HtmlBody builder(page);
    builder.every_ = every;
    // Has to be set before the first token is read, or the attributes of an early body tag would
    // not be kept.
    if (every)
        builder.tokenizer_.KeepEveryBodyAttribute();
    // Past the last place a body tag could stand, nothing can change what the body gets.
    while (!builder.finished_ && builder.tokenizer_.Position() <= openings.lastBody) {
        // Both questions are asked anew for each token, because the token before may have changed
        // the mode, the stack or the frameset flag.
        const HtmlToken& token =
            builder.tokenizer_.Next(builder.CdataAllowed(), builder.TextWanted());
        if (token.kind == Kind::EndOfText)
            break;
        builder.Process(token);
    }
    return builder.body_;
}

// Reads body tags straight from the tokens, with no stack or modes. What it must still do is
// switch the tokenizer after a raw-text start tag, so that a "<body" written inside a script or a
// title is not taken for a tag.
BodyAttributes HtmlBody::ReadTokens(std::string_view page, std::size_t lastBody, Gathered* every) {
    HtmlTokenizer tokenizer(page, nullptr);
    if (every)
        tokenizer.KeepEveryBodyAttribute();
    BodyAttributes body;
    while (tokenizer.Position() <= lastBody) {
        // No foreign element is tracked here, so CDATA is not allowed, and text is not wanted
        // since no mode depends on it.
        const HtmlToken& token = tokenizer.Next(false, false);
        if (token.kind == Kind::EndOfText)
            break;
        if (token.kind != Kind::StartTag)
            continue;
        switch (token.name) {
        case T::Body:
            // While gathering, the loop goes on to the last body tag, as a later tag may bring a
            // new name. Otherwise it can return as soon as Merge finds all the colors set.
            if (every)
                every->Add(tokenizer.EveryBodyAttribute());
            else if (Merge(body, token))
                return body;
            // Merge sets this itself; the gathering branch relies on this line, which
            // EveryBodyAttribute later checks.
            body.fromTag = true;
            break;
        case T::Title:
        case T::Textarea:
            // The switch must come before the next call of Next, which reads the element's
            // content.
            tokenizer.SwitchTo(HtmlTokenizer::Content::EscapableRawText);
            break;
        case T::Style:
        case T::Xmp:
        case T::Iframe:
        case T::Noembed:
        case T::Noframes:
        case T::Noscript:
            tokenizer.SwitchTo(HtmlTokenizer::Content::RawText);
            break;
        case T::Script:
            tokenizer.SwitchTo(HtmlTokenizer::Content::ScriptData);
            break;
        case T::Plaintext:
            // After a plaintext tag the rest of the page is text, so what has been found so far is
            // the answer.
            return body;
        default:
            break;
        }
    }
    return body;
}

void HtmlBody::Process(const HtmlToken& token) {
    // No rule reprocesses a token more than a few times; the bound only keeps a slip in them
    // from hanging the window.
    for (int round = 0; round < 32 && !finished_; ++round) {
        // The choice between foreign and HTML rules is made again in each round, since the round
        // before may have popped the foreign element or changed the mode.
        const Step step = InForeignContent(token) ? ForeignContent(token) : InMode(mode_, token);
        if (step == Step::Done)
            return;
    }
}

// Text moves the insertion mode on before the body, in a column group and after the body, and
// until the first text of the body it bars a frameset; elsewhere it changes nothing here.
bool HtmlBody::TextWanted() const {
    switch (mode_) {
    case Mode::Initial:
    case Mode::BeforeHtml:
    case Mode::BeforeHead:
    case Mode::InHead:
    case Mode::AfterHead:
    case Mode::InColumnGroup:
    case Mode::AfterBody:
    case Mode::AfterAfterBody:
        return true;
    default:
        return framesetOk_;
    }
}

// "<![CDATA[" opens a section only while the current element is foreign. Among HTML elements the
// standard reads it as a comment.
bool HtmlBody::CdataAllowed() const {
    return !stack_.Empty() && stack_.Current().ns != Namespace::Html;
}

// Whether the foreign content rules take the token rather than the insertion mode. They do while
// the current element is SVG or MathML, except at the integration points below, where HTML may be
// nested.
bool HtmlBody::InForeignContent(const HtmlToken& token) const {
    if (stack_.Empty() || token.kind == Kind::EndOfText)
        return false;
    const OpenElements::Element& current = stack_.Current();
    if (current.ns == Namespace::Html)
        return false;
    const bool start = token.kind == Kind::StartTag;
    const bool text = token.kind == Kind::Text;
    // Text and start tags here are HTML, but mglyph and malignmark stay MathML. End tags are not
    // excepted, so they go to ForeignContent.
    if (OpenElements::IsMathMlTextIntegrationPoint(current) &&
        (text || (start && token.name != T::Mglyph && token.name != T::Malignmark)))
        return false;
    // An svg start tag in annotation-xml goes to the HTML rules, which open it in the SVG
    // namespace; ForeignContent would give it the MathML one of its parent.
    if (current.ns == Namespace::MathMl && current.name == T::AnnotationXml && start &&
        token.name == T::Svg)
        return false;
    if (OpenElements::IsHtmlIntegrationPoint(current) && (start || text))
        return false;
    return true;
}

// The mode is a parameter so that Process and ForeignContent share one dispatch. A method may also
// call another mode's method directly to borrow its rules, which leaves mode_ as it was unless the
// borrowed rule changes it.
HtmlBody::Step HtmlBody::InMode(Mode mode, const HtmlToken& token) {
    switch (mode) {
    case Mode::Initial:
        return Initial(token);
    case Mode::BeforeHtml:
        return BeforeHtml(token);
    case Mode::BeforeHead:
        return BeforeHead(token);
    case Mode::InHead:
        return InHead(token);
    case Mode::AfterHead:
        return AfterHead(token);
    case Mode::InBody:
        return InBody(token);
    case Mode::Text:
        return TextMode(token);
    case Mode::InTable:
        return InTable(token);
    case Mode::InCaption:
        return InCaption(token);
    case Mode::InColumnGroup:
        return InColumnGroup(token);
    case Mode::InTableBody:
        return InTableBody(token);
    case Mode::InRow:
        return InRow(token);
    case Mode::InCell:
        return InCell(token);
    case Mode::InTemplate:
        return InTemplate(token);
    case Mode::AfterBody:
        return AfterBody(token);
    case Mode::InFrameset:
        // The page turned out to be a frameset page, so no later token can matter to the body.
        finished_ = true;
        return Step::Done;
    case Mode::AfterAfterBody:
        return AfterAfterBody(token);
    }
    return Step::Done;
}

// Blank text is dropped; anything else moves on and is read again by BeforeHtml, so no token is
// lost by the change of mode.
HtmlBody::Step HtmlBody::Initial(const HtmlToken& token) {
    if (token.kind == Kind::Text && !HasNonBlank(token))
        return Step::Done;
    mode_ = Mode::BeforeHtml;
    return Step::Reprocess;
}

HtmlBody::Step HtmlBody::BeforeHtml(const HtmlToken& token) {
    if (token.kind == Kind::Text && !HasNonBlank(token))
        return Step::Done;
    if (IsStart(token, T::Html)) {
        Insert(T::Html);
        mode_ = Mode::BeforeHead;
        return Step::Done;
    }
    if (token.kind == Kind::EndTag && !kEndTagsActingAsOtherTokensBeforeHead.Has(token.name))
        return Step::Done;
    // The html element is implied: it becomes the root of the stack and the same token is then
    // read as if the tag had been written.
    Insert(T::Html);
    mode_ = Mode::BeforeHead;
    return Step::Reprocess;
}

HtmlBody::Step HtmlBody::BeforeHead(const HtmlToken& token) {
    if (token.kind == Kind::Text && !HasNonBlank(token))
        return Step::Done;
    if (IsStart(token, T::Html))
        return InBody(token);
    if (IsStart(token, T::Head)) {
        // The id that Push returns is kept in head_. Later its presence tells ResetInsertionMode
        // that the head has been seen, even after the element has left the stack.
        head_ = stack_.Push(T::Head, Namespace::Html);
        mode_ = Mode::InHead;
        return Step::Done;
    }
    if (token.kind == Kind::EndTag && !kEndTagsActingAsOtherTokensBeforeHead.Has(token.name))
        return Step::Done;
    // An implied head is recorded like a written one. A page that starts with a body tag passes
    // through here, and InHead then closes this head again.
    head_ = stack_.Push(T::Head, Namespace::Html);
    mode_ = Mode::InHead;
    return Step::Reprocess;
}

// Opens an element whose content is raw text. The mode must be saved before it is overwritten,
// because TextMode goes back to originalMode_ at the end tag.
void HtmlBody::InsertRawText(TagName name, HtmlTokenizer::Content content) {
    Insert(name);
    tokenizer_.SwitchTo(content);
    originalMode_ = mode_;
    mode_ = Mode::Text;
}

// Also called by AfterHead, InBody and the table and template modes for the tags they share with
// the head, so mode_ need not be InHead. A style inside a table, for example, saves InTable as the
// mode to return to.
HtmlBody::Step HtmlBody::InHead(const HtmlToken& token) {
    if (token.kind == Kind::Text && !HasNonBlank(token))
        return Step::Done;
    if (token.kind == Kind::StartTag) {
        switch (token.name) {
        case T::Html:
            return InBody(token);
        case T::Base:
        case T::Basefont:
        case T::Bgsound:
        case T::Link:
        case T::Meta:
            return Step::Done;
        case T::Title:
            InsertRawText(token.name, HtmlTokenizer::Content::EscapableRawText);
            return Step::Done;
        case T::Noscript: // scripting is on, as in a browser
        case T::Noframes:
        case T::Style:
            InsertRawText(token.name, HtmlTokenizer::Content::RawText);
            return Step::Done;
        case T::Script:
            InsertRawText(token.name, HtmlTokenizer::Content::ScriptData);
            return Step::Done;
        case T::Template:
            // Each open template has one entry in templateModes_, the innermost last. Its entry
            // starts as InTemplate and is replaced once its first telling start tag shows what it
            // holds.
            Insert(T::Template);
            framesetOk_ = false;
            mode_ = Mode::InTemplate;
            templateModes_.push_back(Mode::InTemplate);
            return Step::Done;
        case T::Head:
            return Step::Done;
        default:
            break;
        }
    } else if (token.kind == Kind::EndTag) {
        if (token.name == T::Head) {
            stack_.Pop();
            mode_ = Mode::AfterHead;
            return Step::Done;
        }
        if (token.name == T::Template) {
            CloseTemplate();
            return Step::Done;
        }
        if (!kEndTagsActingAsOtherTokensInHead.Has(token.name))
            return Step::Done;
    }
    // Any other token ends the head. The modes that borrow this method pass only tags handled
    // above, so it is the head that this pops.
    stack_.Pop();
    mode_ = Mode::AfterHead;
    return Step::Reprocess;
}

// Closes the innermost template with everything in it. Its mode entry must go before the mode is
// reset: with entries InBody and InRow, closing the inner template has to leave InBody for the
// outer one.
void HtmlBody::CloseTemplate() {
    if (!TemplateOpen())
        return;
    GenerateAllImpliedEndTags();
    PopUntil(T::Template);
    if (!templateModes_.empty())
        templateModes_.pop_back();
    ResetInsertionMode();
}

HtmlBody::Step HtmlBody::AfterHead(const HtmlToken& token) {
    if (token.kind == Kind::Text && !HasNonBlank(token))
        return Step::Done;
    if (IsStart(token, kHeadStartTags)) {
        // Read as in the head, the head put back on the stack for it.
        const std::uint32_t head = stack_.Push(T::Head, Namespace::Html);
        const Step step = InHead(token);
        // InHead may have put a script or a template on top of the head, so the head is looked up
        // by its id and taken out from beneath rather than popped.
        const int at = stack_.IndexOf(head, T::Head);
        if (at >= 0)
            stack_.Remove(at);
        return step;
    }
    if (token.kind == Kind::StartTag) {
        switch (token.name) {
        case T::Html:
            return InBody(token);
        case T::Body:
            Insert(T::Body);
            // A written body tag rules out a frameset. The implied body at the end of this method
            // leaves the flag alone, so a frameset tag may still replace that one.
            framesetOk_ = false;
            mode_ = Mode::InBody;
            MergeIntoBody(token);
            return Step::Done;
        case T::Frameset:
            EnterFrameset();
            return Step::Done;
        case T::Head:
            return Step::Done;
        default:
            break;
        }
    } else if (token.kind == Kind::EndTag) {
        if (token.name == T::Template)
            return InHead(token);
        if (!kEndTagsActingAsOtherTokensInHead.Has(token.name))
            return Step::Done;
    }
    // The token itself is not used up: it is read again under the body rules, where it may still
    // bar a frameset or open an element.
    Insert(T::Body);
    mode_ = Mode::InBody;
    return Step::Reprocess;
}

// Fills in the colors that are still unset, so for each attribute the first tag that has it wins.
// If one tag sets the color at index 0 and a later tag sets 0 and 1, the first keeps index 0 and
// the later one supplies index 1. Returns true once all are set, which lets the callers stop
// reading.
bool HtmlBody::Merge(BodyAttributes& body, const HtmlToken& token) {
    // The name and quoting are taken from the first tag alone, so this test has to come before
    // fromTag is set.
    if (!body.fromTag) {
        body.firstTagName = token.nameText;
        body.firstTagQuoted = token.quotedValue;
    }
    body.fromTag = true;
    bool complete = true;
    for (std::size_t i = 0; i < body.colors.size(); ++i) {
        if (!body.colors[i]) {
            // The index doubles as the attribute's enumerator, so the colors must be the first
            // values of HtmlAttribute, in the order of this array.
            body.colors[i] = token.Value(static_cast<HtmlAttribute>(i));
            body.names[i] = token.AttributeName(static_cast<HtmlAttribute>(i));
        }
        complete = complete && body.colors[i];
    }
    return complete;
}

void HtmlBody::MergeIntoBody(const HtmlToken& token) {
    // While gathering, finished_ is left alone, because a later body tag may still add an
    // attribute with a new name.
    if (every_) {
        body_.fromTag = true;
        every_->Add(tokenizer_.EveryBodyAttribute());
        return;
    }
    // Later tags can add nothing the body does not hold already.
    if (Merge(body_, token))
        finished_ = true;
}

// A frameset page has no body, and no later tag gives it one.
void HtmlBody::EnterFrameset() {
    mode_ = Mode::InFrameset;
    finished_ = true;
}

// Other modes call this for tokens they have no rule of their own for, so it must not assume that
// mode_ is InBody.
HtmlBody::Step HtmlBody::InBody(const HtmlToken& token) {
    switch (token.kind) {
    case Kind::Text:
        if (framesetOk_ && BarsFrameset(token))
            framesetOk_ = false;
        return Step::Done;
    case Kind::StartTag:
        return InBodyStartTag(token);
    case Kind::EndTag:
        return InBodyEndTag(token);
    case Kind::EndOfText:
        break;
    }
    return Step::Done;
}

// Keeps the stack as the standard would, since what is open decides whether a later body, frameset
// or table tag counts. Elements that can't hold content are not pushed, and framesetOk_ falls for
// the tags after which a frameset may no longer take the page.
HtmlBody::Step HtmlBody::InBodyStartTag(const HtmlToken& token) {
    const TagName name = token.name;
    if (kHeadStartTags.Has(name))
        return InHead(token);
    switch (name) {
    case T::Html:
        return Step::Done;
    case T::Body:
        // A further body tag counts only if the element above the root is an HTML body and no
        // template is open. Its attributes are then merged into those already found.
        if (stack_.Size() < 2 || stack_.At(1).name != T::Body ||
            stack_.At(1).ns != Namespace::Html || TemplateOpen())
            return Step::Done;
        framesetOk_ = false;
        MergeIntoBody(token);
        return Step::Done;
    case T::Frameset:
        // Possible only while nothing has barred it, that is, while the body was implied and has
        // had no telling content.
        if (stack_.Size() < 2 || stack_.At(1).name != T::Body || !framesetOk_)
            return Step::Done;
        // Takes out the body and everything in it, leaving the root for the frameset to stand on.
        stack_.PopFrom(1);
        Insert(T::Frameset);
        EnterFrameset();
        return Step::Done;
    case T::Address:
    case T::Article:
    case T::Aside:
    case T::Blockquote:
    case T::Center:
    case T::Details:
    case T::Dialog:
    case T::Dir:
    case T::Div:
    case T::Dl:
    case T::Fieldset:
    case T::Figcaption:
    case T::Figure:
    case T::Footer:
    case T::Header:
    case T::Hgroup:
    case T::Main:
    case T::Menu:
    case T::Nav:
    case T::Ol:
    case T::P:
    case T::Search:
    case T::Section:
    case T::Summary:
    case T::Ul:
        // These blocks can't stand in a paragraph, so an open p is closed first, as if its end tag
        // had been written.
        ClosePInButtonScope();
        Insert(name);
        return Step::Done;
    case T::H1:
    case T::H2:
    case T::H3:
    case T::H4:
    case T::H5:
    case T::H6:
        ClosePInButtonScope();
        // Headings don't nest directly: in "<h1><h2>" the h1 is closed. With another element in
        // between, the outer heading stays open.
        if (stack_.Current().ns == Namespace::Html && kHeadings.Has(stack_.Current().name))
            stack_.Pop();
        Insert(name);
        return Step::Done;
    case T::Pre:
    case T::Listing:
        ClosePInButtonScope();
        Insert(name);
        framesetOk_ = false;
        return Step::Done;
    case T::Form:
        // One form at a time: a second start tag is ignored until the first form's end tag, except
        // in a template, whose forms are not remembered in form_.
        if (form_ && !TemplateOpen())
            return Step::Done;
        ClosePInButtonScope();
        {
            const std::uint32_t form = stack_.Push(T::Form, Namespace::Html);
            if (!TemplateOpen())
                form_ = form;
        }
        return Step::Done;
    case T::Li:
    case T::Dd:
    case T::Dt: {
        framesetOk_ = false;
        // Finds the nearest open item this one would end. Topmost gives a stack index, negative if
        // there is none, so with a dd at 5 and a dt at 7 the result is 7.
        const int open = name == T::Li ? stack_.Topmost(T::Li)
                                       : std::max(stack_.Topmost(T::Dd), stack_.Topmost(T::Dt));
        // An item below the list stop belongs to an outer list and is left open. This is what lets
        // a list be nested within an item.
        if (open >= 0 && open >= stack_.TopmostListStop()) {
            // The name is copied now because the element is about to leave the stack.
            const TagName closing = stack_.At(open).name;
            GenerateImpliedEndTags(closing);
            PopUntil(closing);
        }
        ClosePInButtonScope();
        Insert(name);
        return Step::Done;
    }
    case T::Plaintext:
        // Nothing after it is markup.
        finished_ = true;
        return Step::Done;
    case T::Button:
        if (stack_.InScope(T::Button)) {
            GenerateImpliedEndTags();
            PopUntil(T::Button);
        }
        Insert(name);
        framesetOk_ = false;
        return Step::Done;
    case T::Nobr:
        // A nobr inside a nobr ends the outer one, with the handling that misnested formatting
        // gets.
        if (stack_.InScope(T::Nobr))
            AdoptionAgency(T::Nobr);
        Insert(name);
        return Step::Done;
    case T::Applet:
    case T::Marquee:
    case T::Object:
        Insert(name);
        framesetOk_ = false;
        return Step::Done;
    case T::Table:
        ClosePInButtonScope();
        Insert(name);
        framesetOk_ = false;
        mode_ = Mode::InTable;
        return Step::Done;
    case T::Area:
    case T::Br:
    case T::Embed:
    case T::Img:
    case T::Image:
    case T::Keygen:
    case T::Wbr:
        // These have no content, so they are not pushed; they count only as content that bars a
        // frameset.
        framesetOk_ = false;
        return Step::Done;
    case T::Input:
        // An input can't stand in a select, so it closes an open one first.
        if (stack_.InScope(T::Select))
            PopUntil(T::Select);
        // A hidden input shows nothing and therefore leaves a frameset possible. A missing type
        // counts as not hidden.
        if (!AttributeIs(token, HtmlAttribute::Type, {"hidden"}))
            framesetOk_ = false;
        return Step::Done;
    case T::Param:
    case T::Source:
    case T::Track:
        return Step::Done;
    case T::Hr:
        ClosePInButtonScope();
        if (stack_.InScope(T::Select))
            GenerateImpliedEndTags();
        framesetOk_ = false;
        return Step::Done;
    case T::Textarea:
        framesetOk_ = false;
        InsertRawText(name, HtmlTokenizer::Content::EscapableRawText);
        return Step::Done;
    case T::Xmp:
        ClosePInButtonScope();
        framesetOk_ = false;
        InsertRawText(name, HtmlTokenizer::Content::RawText);
        return Step::Done;
    case T::Iframe:
        framesetOk_ = false;
        InsertRawText(name, HtmlTokenizer::Content::RawText);
        return Step::Done;
    case T::Noembed:
    case T::Noscript:
        InsertRawText(name, HtmlTokenizer::Content::RawText);
        return Step::Done;
    case T::Select:
        // A select start tag inside a select acts as its end tag and opens nothing.
        if (stack_.InScope(T::Select)) {
            PopUntil(T::Select);
            return Step::Done;
        }
        Insert(name);
        framesetOk_ = false;
        return Step::Done;
    case T::Option:
    case T::Optgroup:
        // Within a select, a new option ends the open option but stays in its optgroup, while a
        // new optgroup ends both. Outside a select, only an option that is the current element is
        // closed.
        if (stack_.InScope(T::Select))
            GenerateImpliedEndTags(name == T::Option ? std::optional(T::Optgroup) : std::nullopt);
        else if (stack_.CurrentIs(T::Option))
            stack_.Pop();
        Insert(name);
        return Step::Done;
    case T::Rb:
    case T::Rtc:
        if (stack_.InScope(T::Ruby))
            GenerateImpliedEndTags();
        Insert(name);
        return Step::Done;
    case T::Rp:
    case T::Rt:
        // An rtc stays open so that the rt or rp goes inside it, unlike for rb and rtc above,
        // which close it.
        if (stack_.InScope(T::Ruby))
            GenerateImpliedEndTags(T::Rtc);
        Insert(name);
        return Step::Done;
    case T::Math:
        InsertForeign(token, Namespace::MathMl);
        return Step::Done;
    case T::Svg:
        InsertForeign(token, Namespace::Svg);
        return Step::Done;
    case T::Caption:
    case T::Col:
    case T::Colgroup:
    case T::Frame:
    case T::Head:
    case T::Tbody:
    case T::Td:
    case T::Tfoot:
    case T::Th:
    case T::Thead:
    case T::Tr:
        // Parts of a table or of the page's frame mean nothing here. Pushing them would mislead
        // ResetInsertionMode, which picks the mode by such names.
        return Step::Done;
    default:
        Insert(name);
        return Step::Done;
    }
}

HtmlBody::Step HtmlBody::InBodyEndTag(const HtmlToken& token) {
    const TagName name = token.name;
    switch (name) {
    case T::Template:
        return InHead(token);
    case T::Body:
        // The body stays on the stack, so content after its end tag still goes into it, and a
        // further body tag can still merge.
        if (stack_.InScope(T::Body))
            mode_ = Mode::AfterBody;
        return Step::Done;
    case T::Html:
        if (!stack_.InScope(T::Body))
            return Step::Done;
        mode_ = Mode::AfterBody;
        // AfterBody has to see the same end tag to move on to AfterAfterBody.
        return Step::Reprocess;
    case T::Address:
    case T::Article:
    case T::Aside:
    case T::Blockquote:
    case T::Button:
    case T::Center:
    case T::Details:
    case T::Dialog:
    case T::Dir:
    case T::Div:
    case T::Dl:
    case T::Fieldset:
    case T::Figcaption:
    case T::Figure:
    case T::Footer:
    case T::Header:
    case T::Hgroup:
    case T::Listing:
    case T::Main:
    case T::Menu:
    case T::Nav:
    case T::Ol:
    case T::Pre:
    case T::Search:
    case T::Section:
    case T::Select:
    case T::Summary:
    case T::Ul:
    case T::Applet:
    case T::Marquee:
    case T::Object:
        if (stack_.InScope(name)) {
            GenerateImpliedEndTags();
            PopUntil(name);
        }
        return Step::Done;
    case T::Form:
        if (!TemplateOpen()) {
            // The remembered form is cleared even if it turns out not to be closable, so the next
            // form tag is accepted.
            const std::optional<std::uint32_t> form = form_;
            form_.reset();
            const int at = form ? stack_.IndexOf(*form, T::Form) : -1;
            if (at < 0 || at < stack_.ScopeBoundary(OpenElements::Scope::Default))
                return Step::Done;
            GenerateImpliedEndTags();
            // Takes out the form alone and leaves what is still open above it: html, body, form,
            // div becomes html, body, div. In a template the form is instead popped with
            // everything above it.
            stack_.Remove(stack_.IndexOf(*form, T::Form));
        } else if (stack_.InScope(T::Form)) {
            GenerateImpliedEndTags();
            PopUntil(T::Form);
        }
        return Step::Done;
    case T::P:
        // An end tag with no p to close makes an empty one. Without it, PopUntil would reach a p
        // outside the scope: in html, body, p, button it is the new p that goes, and the outer one
        // stays.
        if (!stack_.InScope(T::P, OpenElements::Scope::Button))
            Insert(T::P);
        GenerateImpliedEndTags(T::P);
        PopUntil(T::P);
        return Step::Done;
    case T::Li:
        if (stack_.InScope(T::Li, OpenElements::Scope::ListItem)) {
            GenerateImpliedEndTags(T::Li);
            PopUntil(T::Li);
        }
        return Step::Done;
    case T::Dd:
    case T::Dt:
        if (stack_.InScope(name)) {
            GenerateImpliedEndTags(name);
            PopUntil(name);
        }
        return Step::Done;
    case T::H1:
    case T::H2:
    case T::H3:
    case T::H4:
    case T::H5:
    case T::H6:
        // Any heading's end tag closes the nearest open heading, so an h3 end tag ends an h1.
        if (HeadingInScope()) {
            GenerateImpliedEndTags();
            int top = -1;
            for (TagName heading : Headings())
                top = std::max(top, stack_.Topmost(heading));
            // The check above found a heading in scope, so the index is not negative here.
            stack_.PopFrom(top);
        }
        return Step::Done;
    case T::Br:
        framesetOk_ = false; // read as a <br>
        return Step::Done;
    default:
        if (kFormatting.Has(name))
            AdoptionAgency(name);
        else
            AnyOtherEndTag(name);
        return Step::Done;
    }
}

bool HtmlBody::HeadingInScope() const {
    const auto headings = Headings();
    return std::any_of(headings.begin(), headings.end(),
                       [&](TagName heading) { return stack_.InScope(heading); });
}

// Closes the nearest element of that name unless a special element was opened after it. In html,
// body, span, div the span is at 2 and the div at 3, so a span end tag does nothing.
void HtmlBody::AnyOtherEndTag(TagName name) {
    const int match = stack_.Topmost(name);
    if (match < 0 || match < stack_.TopmostSpecial())
        return;
    GenerateImpliedEndTags(name);
    stack_.PopFrom(match);
}

// The adoption agency as far as the stack goes. For each furthest block it passes, the
// elements between it and the formatting element leave the stack, but for up to three
// formatting elements next to the block; the formatting element moves above the block. After
// the last block, or with none, it closes the formatting element and everything above it.
void HtmlBody::AdoptionAgency(TagName subject) {
    if (stack_.CurrentIs(subject)) {
        stack_.Pop();
        return;
    }
    const int element = stack_.Topmost(subject);
    if (element < 0) {
        AnyOtherEndTag(subject);
        return;
    }
    if (!stack_.InScope(subject))
        return;
    // With no special element above it there is no block to preserve, so the formatting element
    // and all it holds are simply closed.
    if (element > stack_.TopmostSpecial()) {
        stack_.PopFrom(element);
        return;
    }
    // Counts the entries from the formatting element to the top: with 10 on the stack and the
    // element at 6, that is 4. When the budget no longer covers the walk, the end tag is ignored
    // and the stack stays as it is.
    const auto above = static_cast<std::size_t>(stack_.Size() - element);
    if (above > adoptionBudget_)
        return;
    adoptionBudget_ -= above;

    // Everything is copied out here before the stack is cut: "kept" is what goes back, and
    // "segment" is the run of elements since the last block.
    std::vector<OpenElements::Element> kept;
    std::vector<OpenElements::Element> segment;
    int blocks = 0;
    int index = element + 1;
    for (; index < stack_.Size() && blocks < 8; ++index) {
        const OpenElements::Element& e = stack_.At(index);
        if (!stack_.IsSpecial(index)) {
            segment.push_back(e);
            continue;
        }
        // Of the elements just below the block, formatting ones stay, up to three.
        const std::size_t from = segment.size() > 3 ? segment.size() - 3 : 0;
        // The three are chosen by position and then tested. From b, i, span, font, em the last
        // three are span, font and em, and only font and em stay; i doesn't move up to replace the
        // span.
        for (std::size_t i = from; i < segment.size(); ++i)
            if (segment[i].ns == Namespace::Html && kFormatting.Has(segment[i].name))
                kept.push_back(segment[i]);
        segment.clear();
        kept.push_back(e);
        ++blocks;
    }
    // With fewer than eight blocks this stays empty, so what stood above the last block is closed
    // too. For example, in html, body, a, b, div, i an end tag for the a leaves html, body, b,
    // div.
    std::vector<OpenElements::Element> rest;
    if (blocks == 8) {
        // The agency gives up after eight blocks, leaving the element above the last one.
        rest.push_back(stack_.At(element));
        for (; index < stack_.Size(); ++index)
            rest.push_back(stack_.At(index));
    }
    // Cuts the formatting element and all above it, then puts the saved entries back in their old
    // order. Indexes taken before this point no longer hold afterwards.
    stack_.PopFrom(element);
    for (const OpenElements::Element& e : kept)
        stack_.Restore(e);
    for (const OpenElements::Element& e : rest)
        stack_.Restore(e);
}

// Pops until it meets a foreign element, a name outside the set or the one to spare. Without a
// name given, the comparison with the empty optional is false and nothing is spared.
void HtmlBody::GenerateImpliedEndTags(std::optional<TagName> except) {
    while (!stack_.Empty()) {
        const OpenElements::Element& current = stack_.Current();
        if (current.ns != Namespace::Html || current.name == except ||
            !kImpliedEndTags.Has(current.name))
            return;
        stack_.Pop();
    }
}

void HtmlBody::GenerateAllImpliedEndTags() {
    while (!stack_.Empty()) {
        const OpenElements::Element& current = stack_.Current();
        if (current.ns != Namespace::Html || !kImpliedEndTagsThoroughly.Has(current.name))
            return;
        stack_.Pop();
    }
}

// Takes no account of scope, so callers that must respect it test InScope first. Nothing happens
// if no such element is open.
void HtmlBody::PopUntil(TagName name) {
    const int at = stack_.Topmost(name);
    if (at >= 0)
        stack_.PopFrom(at);
}

void HtmlBody::ClosePInButtonScope() {
    if (!stack_.InScope(T::P, OpenElements::Scope::Button))
        return;
    // The p itself is spared here so that PopUntil finds it and doesn't go on to an outer one.
    GenerateImpliedEndTags(T::P);
    PopUntil(T::P);
}

void HtmlBody::InsertForeign(const HtmlToken& token, Namespace ns) {
    if (token.selfClosing)
        return; // pushed and popped at once
    // The encoding is judged now, while the token is at hand, and goes onto the stack with the
    // element, where the integration point tests can use it.
    const bool htmlAnnotation =
        ns == Namespace::MathMl && token.name == T::AnnotationXml &&
        AttributeIs(token, HtmlAttribute::Encoding, {"text/html", "application/xhtml+xml"});
    stack_.Push(token.name, ns, htmlAnnotation);
}

HtmlBody::Step HtmlBody::TextMode(const HtmlToken& token) {
    // In raw text the tokenizer gives an end tag only for the element that is open, so any end tag
    // here closes it and returns to the mode that InsertRawText saved.
    if (token.kind == Kind::EndTag) {
        stack_.Pop();
        mode_ = originalMode_;
    }
    return Step::Done;
}

HtmlBody::Step HtmlBody::InTable(const HtmlToken& token) {
    const auto clearToTableContext = [&] {
        PopUntilCurrentIsOneOf(stack_, kTableContext);
    };
    if (token.kind == Kind::Text) {
        if (BarsFrameset(token))
            framesetOk_ = false; // foster-parented, as in the body
        return Step::Done;
    }
    if (token.kind == Kind::StartTag) {
        switch (token.name) {
        case T::Caption:
            clearToTableContext();
            Insert(T::Caption);
            mode_ = Mode::InCaption;
            return Step::Done;
        case T::Colgroup:
            clearToTableContext();
            Insert(T::Colgroup);
            mode_ = Mode::InColumnGroup;
            return Step::Done;
        case T::Col:
            clearToTableContext();
            Insert(T::Colgroup);
            mode_ = Mode::InColumnGroup;
            // The col is read again inside the colgroup made for it, where InColumnGroup uses it
            // up.
            return Step::Reprocess;
        case T::Tbody:
        case T::Tfoot:
        case T::Thead:
            clearToTableContext();
            Insert(token.name);
            mode_ = Mode::InTableBody;
            return Step::Done;
        case T::Td:
        case T::Th:
        case T::Tr:
            clearToTableContext();
            Insert(T::Tbody);
            mode_ = Mode::InTableBody;
            // Missing levels are added one per round. For a td straight in a table, this adds the
            // tbody, InTableBody adds the tr and InRow finally opens the cell.
            return Step::Reprocess;
        // A table tag directly in a table ends the first table, and the tag is then read again in
        // the mode that surrounds it.
        case T::Table:
            if (!stack_.InScope(T::Table, OpenElements::Scope::Table))
                return Step::Done;
            PopUntil(T::Table);
            ResetInsertionMode();
            return Step::Reprocess;
        case T::Style:
        case T::Script:
        case T::Template:
            return InHead(token);
        case T::Input:
            if (AttributeIs(token, HtmlAttribute::Type, {"hidden"}))
                return Step::Done;
            return InBody(token);
        case T::Form:
            if (!TemplateOpen() && !form_)
                form_ = 0; // made and closed at once: no end tag finds it open
            return Step::Done;
        default:
            // Such content is moved out in front of the table by the standard, but on the stack it
            // sits where the body rules put it.
            return InBody(token);
        }
    }
    if (IsEnd(token, kEndTagsIgnoredInTable))
        return Step::Done;
    if (token.kind == Kind::EndTag) {
        switch (token.name) {
        case T::Table:
            if (stack_.InScope(T::Table, OpenElements::Scope::Table)) {
                PopUntil(T::Table);
                ResetInsertionMode();
            }
            return Step::Done;
        case T::Template:
            return InHead(token);
        default:
            return InBody(token);
        }
    }
    return Step::Done;
}

HtmlBody::Step HtmlBody::InCaption(const HtmlToken& token) {
    const bool closes =
        IsStart(token, kTablePartStartTags) || IsEnd(token, T::Table) || IsEnd(token, T::Caption);
    if (closes) {
        if (!stack_.InScope(T::Caption, OpenElements::Scope::Table))
            return Step::Done;
        GenerateImpliedEndTags();
        PopUntil(T::Caption);
        mode_ = Mode::InTable;
        // The caption's own end tag is used up by this; any other tag that closed it still has to
        // be read by the table.
        return IsEnd(token, T::Caption) ? Step::Done : Step::Reprocess;
    }
    if (IsEnd(token, kEndTagsIgnoredInCaption))
        return Step::Done;
    return InBody(token);
}

HtmlBody::Step HtmlBody::InColumnGroup(const HtmlToken& token) {
    if (token.kind == Kind::Text && !HasNonBlank(token))
        return Step::Done;
    if (IsStart(token, T::Html))
        return InBody(token);
    if (IsStart(token, T::Col) || IsEnd(token, T::Col))
        return Step::Done;
    if (IsEnd(token, T::Colgroup)) {
        if (stack_.CurrentIs(T::Colgroup)) {
            stack_.Pop();
            mode_ = Mode::InTable;
        }
        return Step::Done;
    }
    if (IsStart(token, T::Template) || IsEnd(token, T::Template))
        return InHead(token);
    if (token.kind == Kind::EndOfText)
        return Step::Done;
    // Inside a template whose first tag was a col, the template is the current node: every
    // other tag is dropped, a raw-text one included.
    if (!stack_.CurrentIs(T::Colgroup))
        return Step::Done;
    stack_.Pop();
    mode_ = Mode::InTable;
    return Step::Reprocess;
}

HtmlBody::Step HtmlBody::InTableBody(const HtmlToken& token) {
    const auto clearToBodyContext = [&] {
        PopUntilCurrentIsOneOf(stack_, kTableBodyContext);
    };
    if (IsStart(token, T::Tr)) {
        clearToBodyContext();
        Insert(T::Tr);
        mode_ = Mode::InRow;
        return Step::Done;
    }
    if (IsStart(token, kCells)) {
        clearToBodyContext();
        // A cell without a row gets one, and InRow then opens the cell itself.
        Insert(T::Tr);
        mode_ = Mode::InRow;
        return Step::Reprocess;
    }
    if (IsEnd(token, kTableSections)) {
        if (stack_.InScope(token.name, OpenElements::Scope::Table)) {
            clearToBodyContext();
            stack_.Pop();
            mode_ = Mode::InTable;
        }
        return Step::Done;
    }
    if (IsStart(token, kSectionClosingStartTags) || IsEnd(token, T::Table)) {
        // In a template there may be no section open at all, and then the tag is dropped rather
        // than popping what isn't there.
        if (!stack_.InScope(T::Tbody, OpenElements::Scope::Table) &&
            !stack_.InScope(T::Thead, OpenElements::Scope::Table) &&
            !stack_.InScope(T::Tfoot, OpenElements::Scope::Table))
            return Step::Done;
        clearToBodyContext();
        stack_.Pop();
        mode_ = Mode::InTable;
        return Step::Reprocess;
    }
    if (IsEnd(token, kEndTagsIgnoredInTableBody))
        return Step::Done;
    return InTable(token);
}

HtmlBody::Step HtmlBody::InRow(const HtmlToken& token) {
    const auto clearToRowContext = [&] {
        PopUntilCurrentIsOneOf(stack_, kTableRowContext);
    };
    // Taken once, before any clearing of the stack. It is false in a template that began with a
    // cell, where no row was opened, so tags that would end the row are ignored.
    const bool rowInScope = stack_.InScope(T::Tr, OpenElements::Scope::Table);
    if (IsStart(token, kCells)) {
        clearToRowContext();
        Insert(token.name);
        mode_ = Mode::InCell;
        return Step::Done;
    }
    if (IsEnd(token, T::Tr)) {
        if (rowInScope) {
            clearToRowContext();
            stack_.Pop();
            mode_ = Mode::InTableBody;
        }
        return Step::Done;
    }
    if (IsStart(token, kRowClosingStartTags) || IsEnd(token, T::Table)) {
        if (!rowInScope)
            return Step::Done;
        clearToRowContext();
        stack_.Pop();
        mode_ = Mode::InTableBody;
        return Step::Reprocess;
    }
    if (IsEnd(token, kTableSections)) {
        // The end tag must match a section that is open: a tfoot end tag inside a tbody is ignored
        // instead of closing the row.
        if (!stack_.InScope(token.name, OpenElements::Scope::Table) || !rowInScope)
            return Step::Done;
        clearToRowContext();
        stack_.Pop();
        mode_ = Mode::InTableBody;
        return Step::Reprocess;
    }
    if (IsEnd(token, kEndTagsIgnoredInRow))
        return Step::Done;
    return InTable(token);
}

void HtmlBody::CloseCell() {
    GenerateImpliedEndTags();
    // Takes whichever cell is nearer the top, as the token that closes it doesn't say whether it
    // is a td or a th.
    const int cell = std::max(stack_.Topmost(T::Td), stack_.Topmost(T::Th));
    if (cell >= 0)
        stack_.PopFrom(cell);
    mode_ = Mode::InRow;
}

HtmlBody::Step HtmlBody::InCell(const HtmlToken& token) {
    if (IsEnd(token, kCells)) {
        if (stack_.InScope(token.name, OpenElements::Scope::Table)) {
            GenerateImpliedEndTags();
            PopUntil(token.name);
            mode_ = Mode::InRow;
        }
        return Step::Done;
    }
    if (IsStart(token, kTablePartStartTags)) {
        if (!stack_.InScope(T::Td, OpenElements::Scope::Table) &&
            !stack_.InScope(T::Th, OpenElements::Scope::Table))
            return Step::Done;
        CloseCell();
        return Step::Reprocess;
    }
    if (IsEnd(token, kEndTagsIgnoredInCell))
        return Step::Done;
    if (IsEnd(token, kCellClosingEndTags)) {
        // An end tag for something not open around the cell, such as a thead in a tbody, must not
        // close the cell.
        if (!stack_.InScope(token.name, OpenElements::Scope::Table))
            return Step::Done;
        CloseCell();
        return Step::Reprocess;
    }
    return InBody(token);
}

HtmlBody::Step HtmlBody::InTemplate(const HtmlToken& token) {
    if (token.kind == Kind::Text)
        return InBody(token);
    if (IsStart(token, kHeadStartTags) || IsEnd(token, T::Template))
        return InHead(token);
    if (token.kind != Kind::StartTag)
        return Step::Done;
    // The start tag shows which part of a table, if any, the template holds, and the tag is then
    // read again in that mode. A td gives InRow, since a cell belongs in a row even though the
    // template has no tr.
    Mode next = Mode::InBody;
    if (kTemplateTableStartTags.Has(token.name))
        next = Mode::InTable;
    else if (token.name == T::Col)
        next = Mode::InColumnGroup;
    else if (token.name == T::Tr)
        next = Mode::InTableBody;
    else if (token.name == T::Td || token.name == T::Th)
        next = Mode::InRow;
    // Kept in step with mode_, because ResetInsertionMode returns to this entry after an inner
    // table or template is closed.
    if (!templateModes_.empty())
        templateModes_.back() = next;
    mode_ = next;
    return Step::Reprocess;
}

HtmlBody::Step HtmlBody::AfterBody(const HtmlToken& token) {
    if (token.kind == Kind::Text && !HasNonBlank(token))
        return InBody(token);
    if (IsStart(token, T::Html))
        return InBody(token);
    if (IsEnd(token, T::Html)) {
        mode_ = Mode::AfterAfterBody;
        return Step::Done;
    }
    if (token.kind == Kind::EndOfText)
        return Step::Done;
    // Other content after the body's end goes back into the body, which is still on the stack.
    mode_ = Mode::InBody;
    return Step::Reprocess;
}

HtmlBody::Step HtmlBody::AfterAfterBody(const HtmlToken& token) {
    if ((token.kind == Kind::Text && !HasNonBlank(token)) || IsStart(token, T::Html))
        return InBody(token);
    if (token.kind == Kind::EndOfText)
        return Step::Done;
    mode_ = Mode::InBody;
    return Step::Reprocess;
}

HtmlBody::Step HtmlBody::ForeignContent(const HtmlToken& token) {
    if (token.kind == Kind::Text) {
        if (BarsFrameset(token))
            framesetOk_ = false;
        return Step::Done;
    }
    if (LeavesForeignContent(token)) {
        while (!stack_.Empty()) {
            const OpenElements::Element& current = stack_.Current();
            if (current.ns == Namespace::Html ||
                OpenElements::IsMathMlTextIntegrationPoint(current) ||
                OpenElements::IsHtmlIntegrationPoint(current))
                break;
            stack_.Pop();
        }
        // Calls the mode directly instead of returning Reprocess. A p end tag at an HTML
        // integration point would be judged foreign again in the next round and get no further.
        return InMode(mode_, token);
    }
    if (token.kind == Kind::StartTag) {
        // The new element takes the namespace of its parent, so a plain tag inside an svg is an
        // SVG element.
        InsertForeign(token, stack_.Current().ns);
        return Step::Done;
    }
    // An end tag closes the nearest foreign element of its name above the HTML around it;
    // with none, the HTML rules take it.
    const int match = stack_.TopmostForeign(token.name);
    // The comparison keeps an end tag from cutting through HTML nested in the foreign part. If no
    // foreign element matches, the index is negative and lies below the root's, so the HTML rules
    // take the tag.
    if (match > stack_.TopmostHtmlElement()) {
        stack_.PopFrom(match);
        return Step::Done;
    }
    return InMode(mode_, token);
}

// The nearest element on the stack that sets a mode decides it; it is found by name, not by a
// walk down a stack that may be thousands deep. The root is the html element, so a cell or a
// head is never the last element here.
void HtmlBody::ResetInsertionMode() {
    // The highest index is the most recently opened element: with a table at 2, a tr at 4 and a td
    // at 5, the td decides and the mode is InCell.
    int nearest = -1;
    for (TagName name : {T::Td, T::Th, T::Tr, T::Tbody, T::Thead, T::Tfoot, T::Caption, T::Colgroup,
                         T::Table, T::Template, T::Head, T::Body, T::Frameset, T::Html})
        nearest = std::max(nearest, stack_.Topmost(name));
    if (nearest < 0) {
        mode_ = Mode::InBody;
        return;
    }
    switch (stack_.At(nearest).name) {
    case T::Td:
    case T::Th:
        mode_ = Mode::InCell;
        break;
    case T::Tr:
        mode_ = Mode::InRow;
        break;
    case T::Tbody:
    case T::Thead:
    case T::Tfoot:
        mode_ = Mode::InTableBody;
        break;
    case T::Caption:
        mode_ = Mode::InCaption;
        break;
    case T::Colgroup:
        mode_ = Mode::InColumnGroup;
        break;
    case T::Table:
        mode_ = Mode::InTable;
        break;
    case T::Template:
        mode_ = templateModes_.empty() ? Mode::InTemplate : templateModes_.back();
        break;
    case T::Head:
        mode_ = Mode::InHead;
        break;
    case T::Body:
        mode_ = Mode::InBody;
        break;
    case T::Frameset:
        mode_ = Mode::InFrameset;
        break;
    default:
        // Only the html element is left to decide. A recorded head means that the head is already
        // over, since an open one would have been found first.
        mode_ = head_ ? Mode::AfterHead : Mode::BeforeHead;
        break;
    }
}

} // namespace plix
