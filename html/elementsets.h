#pragma once

#include "tagset.h"

// The sets of HTML elements the tree builder decides by, each named as the HTML standard's
// parsing section names it, or, where the standard only lists the names in a rule, for that
// rule.
namespace plix::elements {

using T = TagName;

// The standard's "special" category, for elements in the HTML namespace.
inline constexpr TagSet kSpecial = {
    T::Address, T::Applet,     T::Area,     T::Article,    T::Aside,     T::Base,     T::Basefont,
    T::Bgsound, T::Blockquote, T::Body,     T::Br,         T::Button,    T::Caption,  T::Center,
    T::Col,     T::Colgroup,   T::Dd,       T::Details,    T::Dir,       T::Div,      T::Dl,
    T::Dt,      T::Embed,      T::Fieldset, T::Figcaption, T::Figure,    T::Footer,   T::Form,
    T::Frame,   T::Frameset,   T::H1,       T::H2,         T::H3,        T::H4,       T::H5,
    T::H6,      T::Head,       T::Header,   T::Hgroup,     T::Hr,        T::Html,     T::Iframe,
    T::Img,     T::Input,      T::Keygen,   T::Li,         T::Link,      T::Listing,  T::Main,
    T::Marquee, T::Menu,       T::Meta,     T::Nav,        T::Noembed,   T::Noframes, T::Noscript,
    T::Object,  T::Ol,         T::P,        T::Param,      T::Plaintext, T::Pre,      T::Script,
    T::Search,  T::Section,    T::Select,   T::Source,     T::Style,     T::Summary,  T::Table,
    T::Tbody,   T::Td,         T::Template, T::Textarea,   T::Tfoot,     T::Th,       T::Thead,
    T::Title,   T::Tr,         T::Track,    T::Ul,         T::Wbr,       T::Xmp};

// Where the search of "has an element in scope" stops, HTML namespace.
inline constexpr TagSet kScopeBoundaries = {T::Applet, T::Caption, T::Html,    T::Table,
                                            T::Td,     T::Th,      T::Marquee, T::Object,
                                            T::Select, T::Template};

// The formatting elements: their end tags run the adoption agency.
inline constexpr TagSet kFormatting = {T::A,      T::B,      T::Big,  T::Code, T::Em,
                                       T::Font,   T::I,      T::Nobr, T::S,    T::Small,
                                       T::Strike, T::Strong, T::Tt,   T::U};

inline constexpr TagSet kHeadings = {T::H1, T::H2, T::H3, T::H4, T::H5, T::H6};

// Those "generate implied end tags" pops.
inline constexpr TagSet kImpliedEndTags = {T::Dd, T::Dt, T::Li, T::Optgroup, T::Option,
                                           T::P,  T::Rb, T::Rp, T::Rt,       T::Rtc};

// Those "generate all implied end tags thoroughly" pops.
inline constexpr TagSet kImpliedEndTagsThoroughly =
    kImpliedEndTags |
    TagSet{T::Caption, T::Colgroup, T::Tbody, T::Td, T::Tfoot, T::Th, T::Thead, T::Tr};

// Start tags that break out of foreign content (a font only with a color, face or size).
inline constexpr TagSet kBreakOutOfForeignContent = {
    T::B,      T::Big,  T::Blockquote, T::Body,  T::Br,   T::Center, T::Code,    T::Dd,   T::Div,
    T::Dl,     T::Dt,   T::Em,         T::Embed, T::H1,   T::H2,     T::H3,      T::H4,   T::H5,
    T::H6,     T::Head, T::Hr,         T::I,     T::Img,  T::Li,     T::Listing, T::Menu, T::Meta,
    T::Nobr,   T::Ol,   T::P,          T::Pre,   T::Ruby, T::S,      T::Small,   T::Span, T::Strong,
    T::Strike, T::Sub,  T::Sup,        T::Table, T::Tt,   T::U,      T::Ul,      T::Var};

// End tags that break out of foreign content.
inline constexpr TagSet kEndTagsBreakingOutOfForeignContent = {T::Br, T::P};

// Start tags that the body, a table and a template hand to the "in head" rules.
inline constexpr TagSet kHeadStartTags = {T::Base,     T::Basefont, T::Bgsound, T::Link,
                                          T::Meta,     T::Noframes, T::Script,  T::Style,
                                          T::Template, T::Title};

// End tags that, before the body, act as anything else does; every other end tag is ignored
// there. Before the head the head's own end tag joins them.
inline constexpr TagSet kEndTagsActingAsOtherTokensInHead = {T::Body, T::Html, T::Br};
inline constexpr TagSet kEndTagsActingAsOtherTokensBeforeHead =
    kEndTagsActingAsOtherTokensInHead | TagSet{T::Head};

inline constexpr TagSet kTableSections = {T::Tbody, T::Tfoot, T::Thead};
inline constexpr TagSet kCells = {T::Td, T::Th};

// What "clear the stack back to a table context", "to a table body context" and "to a table row
// context" stop at.
inline constexpr TagSet kTableContext = {T::Table, T::Template, T::Html};
inline constexpr TagSet kTableBodyContext = kTableSections | TagSet{T::Template, T::Html};
inline constexpr TagSet kTableRowContext = {T::Tr, T::Template, T::Html};

// Start tags of a table's parts: in a caption or a cell they close it first.
inline constexpr TagSet kTablePartStartTags = {T::Caption, T::Col, T::Colgroup, T::Tbody, T::Td,
                                               T::Tfoot,   T::Th,  T::Thead,    T::Tr};
// Start tags that close a table section, and with tr a row.
inline constexpr TagSet kSectionClosingStartTags = {T::Caption, T::Col,   T::Colgroup,
                                                    T::Tbody,   T::Tfoot, T::Thead};
inline constexpr TagSet kRowClosingStartTags = kSectionClosingStartTags | TagSet{T::Tr};
// Start tags that make a template read as a table.
inline constexpr TagSet kTemplateTableStartTags = {T::Caption, T::Colgroup, T::Tbody, T::Tfoot,
                                                   T::Thead};

// End tags that each table mode ignores.
inline constexpr TagSet kEndTagsIgnoredInCell = {T::Body, T::Caption, T::Col, T::Colgroup, T::Html};
inline constexpr TagSet kEndTagsIgnoredInRow = kEndTagsIgnoredInCell | kCells;
inline constexpr TagSet kEndTagsIgnoredInTableBody = kEndTagsIgnoredInRow | TagSet{T::Tr};
inline constexpr TagSet kEndTagsIgnoredInCaption =
    TagSet{T::Body, T::Col, T::Colgroup, T::Html, T::Tr} | kTableSections | kCells;
inline constexpr TagSet kEndTagsIgnoredInTable = kEndTagsIgnoredInCaption | TagSet{T::Caption};
// End tags that close a cell before they are read again.
inline constexpr TagSet kCellClosingEndTags = kTableSections | TagSet{T::Table, T::Tr};

} // namespace plix::elements
