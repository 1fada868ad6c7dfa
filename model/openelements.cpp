/*
 * Keeps the stack of open elements of an HTML tree builder, with indexes that answer questions of
 * scope without walking the stack. Each namespace has a table of the topmost index for each name,
 * and previousOfName links an element to the one of the same name below it. Further lists hold,
 * for each Mark, the indexes of the elements that carry it, in rising order. PushElement and Pop
 * are where these change together with the stack, so other changes must go through them. An index
 * of -1 stands for no element.
 */
#include "openelements.h"

#include <algorithm>

namespace plix {

namespace {

// Looks at the name alone, so the caller has to check the namespace: Title is special here, while
// an SVG title is judged by IsSvgHtmlIntegrationPointName.
bool IsHtmlSpecial(TagName name) {
    switch (name) {
    case TagName::Address:
    case TagName::Applet:
    case TagName::Area:
    case TagName::Article:
    case TagName::Aside:
    case TagName::Base:
    case TagName::Basefont:
    case TagName::Bgsound:
    case TagName::Blockquote:
    case TagName::Body:
    case TagName::Br:
    case TagName::Button:
    case TagName::Caption:
    case TagName::Center:
    case TagName::Col:
    case TagName::Colgroup:
    case TagName::Dd:
    case TagName::Details:
    case TagName::Dir:
    case TagName::Div:
    case TagName::Dl:
    case TagName::Dt:
    case TagName::Embed:
    case TagName::Fieldset:
    case TagName::Figcaption:
    case TagName::Figure:
    case TagName::Footer:
    case TagName::Form:
    case TagName::Frame:
    case TagName::Frameset:
    case TagName::H1:
    case TagName::H2:
    case TagName::H3:
    case TagName::H4:
    case TagName::H5:
    case TagName::H6:
    case TagName::Head:
    case TagName::Header:
    case TagName::Hgroup:
    case TagName::Hr:
    case TagName::Html:
    case TagName::Iframe:
    case TagName::Img:
    case TagName::Input:
    case TagName::Keygen:
    case TagName::Li:
    case TagName::Link:
    case TagName::Listing:
    case TagName::Main:
    case TagName::Marquee:
    case TagName::Menu:
    case TagName::Meta:
    case TagName::Nav:
    case TagName::Noembed:
    case TagName::Noframes:
    case TagName::Noscript:
    case TagName::Object:
    case TagName::Ol:
    case TagName::P:
    case TagName::Param:
    case TagName::Plaintext:
    case TagName::Pre:
    case TagName::Script:
    case TagName::Search:
    case TagName::Section:
    case TagName::Select:
    case TagName::Source:
    case TagName::Style:
    case TagName::Summary:
    case TagName::Table:
    case TagName::Tbody:
    case TagName::Td:
    case TagName::Template:
    case TagName::Textarea:
    case TagName::Tfoot:
    case TagName::Th:
    case TagName::Thead:
    case TagName::Title:
    case TagName::Tr:
    case TagName::Track:
    case TagName::Ul:
    case TagName::Wbr:
    case TagName::Xmp:
        return true;
    default:
        return false;
    }
}

// The boundaries for the default scope, which the list item and button scopes share. Ol, Ul and
// Button are missing because each bounds only one of those; MarksOf marks them separately.
bool IsHtmlScopeBoundary(TagName name) {
    switch (name) {
    case TagName::Applet:
    case TagName::Caption:
    case TagName::Html:
    case TagName::Table:
    case TagName::Td:
    case TagName::Th:
    case TagName::Marquee:
    case TagName::Object:
    case TagName::Select:
    case TagName::Template:
        return true;
    default:
        return false;
    }
}

bool IsMathMlTextIntegrationPointName(TagName name) {
    return name == TagName::Mi || name == TagName::Mo || name == TagName::Mn ||
           name == TagName::Ms || name == TagName::Mtext;
}

bool IsSvgHtmlIntegrationPointName(TagName name) {
    return name == TagName::ForeignObject || name == TagName::Desc || name == TagName::Title;
}

} // namespace

// An annotation-xml element counts only if it was pushed with htmlAnnotation set, whereas MarksOf
// treats it as special and as a scope boundary either way.
bool OpenElements::IsHtmlIntegrationPoint(const Element& element) {
    return (element.ns == Namespace::Svg && IsSvgHtmlIntegrationPointName(element.name)) ||
           (element.ns == Namespace::MathMl && element.name == TagName::AnnotationXml &&
            element.htmlAnnotation);
}

bool OpenElements::IsMathMlTextIntegrationPoint(const Element& element) {
    return element.ns == Namespace::MathMl && IsMathMlTextIntegrationPointName(element.name);
}

// Depends on nothing but name and namespace. Pop works the marks out again instead of storing
// them, so both must stay unchanged while an element is open, or the wrong lists would be
// shortened.
OpenElements::Marks OpenElements::MarksOf(const Element& element) {
    Marks marks{};
    const auto mark = [&](Mark m) -> bool& {
        return marks[static_cast<std::size_t>(m)];
    };
    const TagName name = element.name;
    if (element.ns == Namespace::Html) {
        mark(Mark::Html) = true;
        mark(Mark::Special) = IsHtmlSpecial(name);
        // The standard's search for an open li, dd or dt stops at a special element, but passes
        // through address, div and p.
        mark(Mark::ListStop) = mark(Mark::Special) && name != TagName::Address &&
                               name != TagName::Div && name != TagName::P;
        mark(Mark::Default) = IsHtmlScopeBoundary(name);
        mark(Mark::ListItem) = name == TagName::Ol || name == TagName::Ul;
        mark(Mark::Button) = name == TagName::Button;
        // Table scope has its own short list of boundaries: a td or a button does not bound it,
        // and neither does a foreign element.
        mark(Mark::Table) =
            name == TagName::Html || name == TagName::Table || name == TagName::Template;
    } else {
        const bool foreignSpecial =
            element.ns == Namespace::MathMl
                ? IsMathMlTextIntegrationPointName(name) || name == TagName::AnnotationXml
                : IsSvgHtmlIntegrationPointName(name);
        mark(Mark::Special) = foreignSpecial;
        mark(Mark::ListStop) = foreignSpecial;
        mark(Mark::Default) = foreignSpecial;
    }
    return marks;
}

// The serial stays with the element when Remove shifts its index, so it is the handle to keep for
// IndexOf. The -1 is only a placeholder that PushElement replaces.
std::uint32_t OpenElements::Push(TagName name, Namespace ns, bool htmlAnnotation) {
    PushElement({name, ns, htmlAnnotation, nextSerial_++, -1});
    return elements_.back().serial;
}

void OpenElements::PushElement(Element element) {
    std::vector<int>& tops = TopsOf(element.ns);
    const auto id = static_cast<std::size_t>(element.name);
    // The table grows when a name first needs it, at least doubling so that many new names stay
    // cheap: with 100 slots, id 100 makes it 200. New slots start at -1, no such element open.
    if (id >= tops.size())
        tops.resize(std::max(id + 1, tops.size() * 2), -1);
    const int index = Size();
    // Set on every push, since an element put back by Remove carries a link from its old place.
    // With div at 2 and again at 3, the table holds 3, element 3 links to 2, and element 2 to -1.
    element.previousOfName = tops[id];
    tops[id] = index;
    const Marks marks = MarksOf(element);
    for (std::size_t m = 0; m < marks.size(); ++m)
        if (marks[m])
            marked_[m].push_back(index);
    elements_.push_back(element);
}

// The stack must not be empty. The top element has the highest index, so its entry is the last one
// in each list it is on. It is read through a reference, so it has to leave the stack last.
void OpenElements::Pop() {
    const Element& element = elements_.back();
    TopsOf(element.ns)[static_cast<std::size_t>(element.name)] = element.previousOfName;
    const Marks marks = MarksOf(element);
    for (std::size_t m = 0; m < marks.size(); ++m)
        if (marks[m])
            marked_[m].pop_back();
    elements_.pop_back();
}

// Takes off the element at index and all above it; an index equal to the size changes nothing. It
// must not be negative, so a -1 from a lookup has to be ruled out first.
void OpenElements::PopFrom(int index) {
    while (Size() > index)
        Pop();
}

void OpenElements::Remove(int index) {
    // The elements above move down by one, which makes their entries in tables and lists stale.
    // Copying them, popping and pushing again rebuilds the entries. Serials survive this, but an
    // index above the removed one that a caller still holds is then one too high.
    const std::vector<Element> above(elements_.begin() + index + 1, elements_.end());
    PopFrom(index);
    for (const Element& element : above)
        PushElement(element);
}

bool OpenElements::CurrentIs(TagName name) const {
    return !Empty() && Current().ns == Namespace::Html && Current().name == name;
}

int OpenElements::Topmost(TagName name, Namespace ns) const {
    const std::vector<int>& tops = TopsOf(ns);
    const auto id = static_cast<std::size_t>(name);
    // A name beyond the table was never pushed in this namespace; a lookup does not grow the
    // table.
    return id < tops.size() ? tops[id] : -1;
}

int OpenElements::TopmostForeign(TagName name) const {
    return std::max(Topmost(name, Namespace::Svg), Topmost(name, Namespace::MathMl));
}

int OpenElements::IndexOf(std::uint32_t serial, TagName name) const {
    // Follows only the elements of this name, so the cost depends on their number and not on the
    // depth of the stack. An element no longer open gives -1.
    for (int at = Topmost(name); at >= 0; at = At(at).previousOfName)
        if (At(at).serial == serial)
            return at;
    return -1;
}

int OpenElements::Last(Mark mark) const {
    const std::vector<int>& marked = marked_[static_cast<std::size_t>(mark)];
    return marked.empty() ? -1 : marked.back();
}

// The nearest boundary is the one with the highest index, hence the max; -1 for an empty list
// loses to any real index. Table scope replaces the default boundaries, while the other scopes add
// to them.
int OpenElements::ScopeBoundary(Scope scope) const {
    const int boundary = Last(Mark::Default);
    switch (scope) {
    case Scope::Default:
        return boundary;
    case Scope::ListItem:
        return std::max(boundary, Last(Mark::ListItem));
    case Scope::Button:
        return std::max(boundary, Last(Mark::Button));
    case Scope::Table:
        return Last(Mark::Table);
    }
    return boundary;
}

bool OpenElements::InScope(TagName name, Scope scope) const {
    const int at = Topmost(name);
    // Equality counts, because an element may be a boundary itself: with html, body, p, table and
    // td at 0 to 4, table is in table scope as 3 >= 3, but p is not in default scope, as td at 4
    // lies above it.
    return at >= 0 && at >= ScopeBoundary(scope);
}

} // namespace plix
