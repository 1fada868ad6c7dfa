#pragma once

#include "tagnames.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace plix {

// The attributes the tree builder reads: the body's five colors, and what decides where foreign
// content ends or an input counts as shown.
enum class HtmlAttribute : std::uint8_t {
    Bgcolor,
    Text,
    Link,
    Vlink,
    Alink,
    Color,
    Face,
    Size,
    Encoding,
    Type,
    Count
};

// A token as the tree builder needs it. Comments, doctypes and the text of raw-text elements
// change nothing it decides, so they are passed over.
struct HtmlToken {
    enum class Kind { Text, StartTag, EndTag, EndOfText };

    Kind kind = Kind::EndOfText;
    // Text: the characters as they stand in the page.
    std::string_view text;
    // Text of a CDATA section, whose character references are no references.
    bool cdata = false;
    TagName name{};
    // A tag's name as it stands in the page, from just past its "<" (or "</"); where it lies in
    // the page is where a rewrite of the tag finds it.
    std::string_view nameText;
    bool selfClosing = false;
    // Whether any attribute of the tag has its value in quotes.
    bool quotedValue = false;

    // The first of each attribute the tag carries, its value as it stands in the page, character
    // references not yet decoded. Later attributes of the same name do not count.
    std::optional<std::string_view> Value(HtmlAttribute attribute) const {
        const auto i = static_cast<std::size_t>(attribute);
        if (!(present & (1u << i)))
            return std::nullopt;
        return values[i];
    }

    // The name of the first of each attribute, as it stands in the page.
    std::string_view AttributeName(HtmlAttribute attribute) const {
        return names[static_cast<std::size_t>(attribute)];
    }

    // Every value lies in the page where it stands, so its place there is known: a quoted value
    // between its quotes, an unquoted one as written, "name=" with nothing after it as an empty
    // text just before the ">" that ends it; only an attribute without "=" has a value that lies
    // nowhere (empty, of no place).
    std::array<std::string_view, static_cast<std::size_t>(HtmlAttribute::Count)> values{};
    std::array<std::string_view, static_cast<std::size_t>(HtmlAttribute::Count)> names{};
    std::uint32_t present = 0;
};

// Splits a page into tokens as the HTML standard's tokenizer does, as far as where tags begin
// and end: comments with every ending the standard gives them, bogus comments, doctypes, CDATA
// sections, end tags with attributes, quoted values holding "<" or ">", and the content of
// elements whose text is not markup. A tag the text ends inside of is no tag.
class HtmlTokenizer {
public:
    // How the text after a start tag reads: the tree builder decides, at that tag.
    enum class Content { Markup, EscapableRawText, RawText, ScriptData, PlainText };

    // Without a table of names, a tag's name is told only if it is "body" or that of an
    // element whose text is not markup; any other is TagName::KnownCount.
    HtmlTokenizer(std::string_view page, TagNames* names);

    // The next token. "<![CDATA[" opens a CDATA section only in foreign content; elsewhere it
    // is a bogus comment. Text is passed over where the tree builder has no use for it.
    const HtmlToken& Next(bool inForeignContent, bool textWanted = true);

    // For the text that follows the start tag just read.
    void SwitchTo(Content content) { content_ = content; }

    // How far the text has been read.
    std::size_t Position() const { return pos_; }

    // From now on every attribute of each body start tag is kept, not only those the tree
    // builder reads: for the reader's own tests, which compare all the body gets.
    void KeepEveryBodyAttribute() { keepEvery_ = true; }
    // The last body start tag's attributes, in the order written, names and values as they
    // stand in the page, a later one of a name already given included.
    const std::vector<std::pair<std::string_view, std::string_view>>& EveryBodyAttribute() const {
        return every_;
    }

private:
    void Start(HtmlToken::Kind kind);
    const HtmlToken& EndOfText();
    const HtmlToken& Text(std::size_t begin, std::size_t end);
    // Reads a tag whose name begins at pos_; false if the text ends inside it.
    bool ReadTag(HtmlToken::Kind kind);
    bool ReadAttributes();
    void KeepAttribute(std::string_view name, std::string_view value);
    void SkipComment();
    void SkipPast(char c);
    // The end of a raw-text element's content: the position of the "</" of its end tag, whose
    // name ends just before nameEnd, or npos.
    std::size_t FindEndTag(std::size_t from, std::size_t& nameEnd) const;
    std::size_t FindScriptEnd(std::size_t& nameEnd) const;
    bool IsEndTagOf(std::size_t lessThan, std::size_t& nameEnd) const;
    bool NameFollows(std::size_t at, std::string_view name, std::size_t& end) const;

    std::string_view page_;
    std::size_t pos_ = 0;
    TagNames* names_;
    // Whether the tag being read carries attributes the tree builder reads.
    bool keep_ = false;
    Content content_ = Content::Markup;
    TagName lastStartTag_{};
    HtmlToken token_;
    bool keepEvery_ = false;
    std::vector<std::pair<std::string_view, std::string_view>> every_;
};

} // namespace plix
