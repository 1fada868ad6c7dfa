#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plix {

// The tag names that the tree builder treats by name. Every other name gets an id of its own,
// from KnownCount on, the first time it is met.
enum class TagName : std::uint32_t {
    A,
    Address,
    AnnotationXml,
    Applet,
    Area,
    Article,
    Aside,
    B,
    Base,
    Basefont,
    Bgsound,
    Big,
    Blockquote,
    Body,
    Br,
    Button,
    Caption,
    Center,
    Code,
    Col,
    Colgroup,
    Dd,
    Desc,
    Details,
    Dialog,
    Dir,
    Div,
    Dl,
    Dt,
    Em,
    Embed,
    Fieldset,
    Figcaption,
    Figure,
    Font,
    Footer,
    ForeignObject,
    Form,
    Frame,
    Frameset,
    H1,
    H2,
    H3,
    H4,
    H5,
    H6,
    Head,
    Header,
    Hgroup,
    Hr,
    Html,
    I,
    Iframe,
    Image,
    Img,
    Input,
    Keygen,
    Li,
    Link,
    Listing,
    Main,
    Malignmark,
    Marquee,
    Math,
    Menu,
    Meta,
    Mglyph,
    Mi,
    Mn,
    Mo,
    Ms,
    Mtext,
    Nav,
    Nobr,
    Noembed,
    Noframes,
    Noscript,
    Object,
    Ol,
    Optgroup,
    Option,
    P,
    Param,
    Plaintext,
    Pre,
    Rb,
    Rp,
    Rt,
    Rtc,
    Ruby,
    S,
    Script,
    Search,
    Section,
    Select,
    Small,
    Source,
    Span,
    Strike,
    Strong,
    Style,
    Sub,
    Summary,
    Sup,
    Svg,
    Table,
    Tbody,
    Td,
    Template,
    Textarea,
    Tfoot,
    Th,
    Thead,
    Title,
    Tr,
    Track,
    Tt,
    U,
    Ul,
    Var,
    Wbr,
    Xmp,
    KnownCount
};

// Gives each tag name one id, as the tokenizer reads names: ASCII upper case as lower case and a
// NUL as U+FFFD, every other character as it is.
class TagNames {
public:
    TagNames();

    TagName Id(std::string_view name);
    std::string_view Name(TagName id) const { return names_[static_cast<std::size_t>(id)]; }
    // The name of a known tag, without a table.
    static std::string_view KnownName(TagName id);
    std::size_t Count() const { return names_.size(); }

private:
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t id = 0;
        bool used = false;
    };

    std::uint32_t Insert(std::string name, std::uint64_t hash);
    void Grow();
    void InsertShort(std::uint64_t key, std::uint32_t id);

    std::vector<std::string> names_;
    std::vector<Slot> slots_;
    // Names of up to eight characters, their folded bytes as one number: most tags are found
    // here with a single comparison.
    struct ShortSlot {
        std::uint64_t key = 0;
        std::uint32_t id = 0;
    };
    std::vector<ShortSlot> shortSlots_;
    std::size_t shortCount_ = 0;
    std::string folded_;
};

} // namespace plix
