#pragma once

#include "htmltokenizer.h"
#include "openelements.h"
#include "tagnames.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plix {

// The color attributes of a page's body element, as a browser's parser gives them to it.
struct BodyAttributes {
    // Whether any body start tag of the page reached the body.
    bool fromTag = false;
    // bgcolor, text, link, vlink, alink: each value as it stands in the page, character
    // references not yet decoded; none for an attribute no tag gave.
    std::array<std::optional<std::string_view>, 5> colors;
    // Where the page says them, for a rewrite of the tags: the name of each attribute taken, and
    // the name "body" of the first body start tag, each lying in the page where it stands; and
    // whether that first tag has any value in quotes.
    std::array<std::string_view, 5> names;
    std::string_view firstTagName;
    bool firstTagQuoted = false;

    friend bool operator==(const BodyAttributes&, const BodyAttributes&) = default;
};

// An attribute as the tree builder gives it to an element: its name in lower case, its value
// with character references decoded.
struct ElementAttribute {
    std::string name;
    std::string value;

    friend bool operator==(const ElementAttribute&, const ElementAttribute&) = default;
};

// Reads a page as the HTML standard's tree builder does, as far as it decides which body start
// tags give the body their attributes: the first tag that makes the body, and any later one
// that adds the attributes the body lacks, except inside a template or a frameset page. It
// follows the stack of open elements, the insertion modes, foreign content and the elements
// whose text is not markup, with scripting on, as in a browser, and a select's content as
// browsers now read it: as the body's, with no insertion mode of its own.
//
// Two things of the standard are left out, since neither moves a tag into or out of markup
// nor decides whether a body tag counts: the list of active formatting elements (the adoption
// agency works on the stack alone, its formatting elements told by their names), and quirks
// mode (a table always closes an open p).
class HtmlBody {
public:
    enum class Reading {
        // With no svg, math, template or frameset tag before the last body tag, every body tag
        // counts and every raw-text tag holds text wherever it stands, so the tokens alone
        // tell; other pages take the tree builder.
        Quickest,
        // The tree builder all through, to check the quickest reading against.
        TreeBuilder,
    };

    static BodyAttributes Read(std::string_view page, Reading reading = Reading::Quickest);

    // Every attribute the body element ends up with, in the order it got them: for the reader's
    // own tests and tools, which hold it to browsers and to the HTML test suite. None where no
    // body tag reached the body.
    static std::optional<std::vector<ElementAttribute>>
    EveryBodyAttribute(std::string_view page, Reading reading = Reading::Quickest);

private:
    enum class Mode {
        Initial,
        BeforeHtml,
        BeforeHead,
        InHead,
        AfterHead,
        InBody,
        Text,
        InTable,
        InCaption,
        InColumnGroup,
        InTableBody,
        InRow,
        InCell,
        InTemplate,
        AfterBody,
        InFrameset,
        AfterAfterBody,
    };
    enum class Step { Done, Reprocess };

    explicit HtmlBody(std::string_view page);

    // What EveryBodyAttribute gathers.
    struct Gathered;
    static BodyAttributes ReadPage(std::string_view page, Reading reading, Gathered* every);

    // Where start tags of some names could stand: a tag's name runs from its "<" to a blank,
    // "/" or ">", so such a tag can only begin where the text reads "<name" and one of those.
    struct Openings {
        std::size_t lastBody = std::string_view::npos;
        // A "<svg", "<math", "<template" or "<frameset" before the last body tag's opening.
        bool treeBuilderNeeded = false;
    };
    static Openings FindOpenings(std::string_view page);
    static BodyAttributes ReadTokens(std::string_view page, std::size_t lastBody, Gathered* every);
    // Adds the colors the body lacks; true once it has all five.
    static bool Merge(BodyAttributes& body, const HtmlToken& token);

    void Process(const HtmlToken& token);
    bool InForeignContent(const HtmlToken& token) const;
    bool CdataAllowed() const;
    bool TextWanted() const;

    Step InMode(Mode mode, const HtmlToken& token);
    Step Initial(const HtmlToken& token);
    Step BeforeHtml(const HtmlToken& token);
    Step BeforeHead(const HtmlToken& token);
    Step InHead(const HtmlToken& token);
    Step AfterHead(const HtmlToken& token);
    Step InBody(const HtmlToken& token);
    Step InBodyStartTag(const HtmlToken& token);
    Step InBodyEndTag(const HtmlToken& token);
    Step TextMode(const HtmlToken& token);
    Step InTable(const HtmlToken& token);
    Step InCaption(const HtmlToken& token);
    Step InColumnGroup(const HtmlToken& token);
    Step InTableBody(const HtmlToken& token);
    Step InRow(const HtmlToken& token);
    Step InCell(const HtmlToken& token);
    Step InTemplate(const HtmlToken& token);
    Step AfterBody(const HtmlToken& token);
    Step AfterAfterBody(const HtmlToken& token);
    Step ForeignContent(const HtmlToken& token);

    void Insert(TagName name) { stack_.Push(name, Namespace::Html); }
    void InsertRawText(TagName name, HtmlTokenizer::Content content);
    void InsertForeign(const HtmlToken& token, Namespace ns);
    void MergeIntoBody(const HtmlToken& token);
    void EnterFrameset();
    void CloseTemplate();
    void GenerateImpliedEndTags(std::optional<TagName> except = std::nullopt);
    void GenerateAllImpliedEndTags();
    void PopUntil(TagName name);
    void ClosePInButtonScope();
    void CloseCell();
    void AnyOtherEndTag(TagName name);
    void AdoptionAgency(TagName subject);
    bool HeadingInScope() const;
    bool TemplateOpen() const { return stack_.Topmost(TagName::Template) >= 0; }
    void ResetInsertionMode();

    TagNames names_;
    HtmlTokenizer tokenizer_;
    OpenElements stack_;
    Mode mode_ = Mode::Initial;
    Mode originalMode_ = Mode::InBody;
    std::vector<Mode> templateModes_;
    bool framesetOk_ = true;
    std::optional<std::uint32_t> form_;
    std::optional<std::uint32_t> head_;
    // Work the adoption agency may still spend rebuilding the stack: a page made of misnested
    // formatting tags must not cost more than a few passes over its text.
    std::size_t adoptionBudget_;
    BodyAttributes body_;
    Gathered* every_ = nullptr;
    bool finished_ = false;
};

} // namespace plix
