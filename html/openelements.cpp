/*
 * Keeps two indexes in step with the stack of open elements: for each namespace, the topmost
 * position of a tag name, and within each element, the topmost position of every mark at or below
 * it. Push and Restore go through Link, which extends both; Pop undoes the first from the
 * element's own link, and the second goes with the element. Both indexes therefore change only at
 * the top, and Remove takes off and puts back whatever lies above its target. Lookups read a slot
 * or two, except IndexOf, which follows a chain.
 */
#include "openelements.h"

#include "elementsets.h"

#include <algorithm>

namespace plix {

namespace {

constexpr bool IsMathMlTextIntegrationPointName(TagName name) {
    return name == TagName::Mi || name == TagName::Mo || name == TagName::Mn ||
           name == TagName::Ms || name == TagName::Mtext;
}

// Callers check the namespace first, since a name such as Title belongs to HTML as well.
constexpr bool IsSvgHtmlIntegrationPointName(TagName name) {
    return name == TagName::ForeignObject || name == TagName::Desc || name == TagName::Title;
}

} // namespace

bool OpenElements::IsHtmlIntegrationPoint(const Element& element) {
    return (element.ns == Namespace::Svg && IsSvgHtmlIntegrationPointName(element.name)) ||
           (element.ns == Namespace::MathMl && element.name == TagName::AnnotationXml &&
            element.htmlAnnotation);
}

bool OpenElements::IsMathMlTextIntegrationPoint(const Element& element) {
    return element.ns == Namespace::MathMl && IsMathMlTextIntegrationPointName(element.name);
}

constexpr std::uint8_t OpenElements::HtmlMarksOf(TagName name) {
    std::uint8_t marks = Bit(Mark::Html);
    const auto mark = [&](Mark m, bool set) {
        if (set)
            marks |= Bit(m);
    };
    const bool special = elements::kSpecial.Has(name);
    mark(Mark::Special, special);
    mark(Mark::ListStop,
         special && name != TagName::Address && name != TagName::Div && name != TagName::P);
    mark(Mark::Default, elements::kScopeBoundaries.Has(name));
    mark(Mark::ListItem, name == TagName::Ol || name == TagName::Ul);
    mark(Mark::Button, name == TagName::Button);
    mark(Mark::Table, name == TagName::Html || name == TagName::Table || name == TagName::Template);
    return marks;
}

std::uint8_t OpenElements::MarksOf(const Element& element) {
    static constexpr auto kHtmlMarks = [] {
        std::array<std::uint8_t, static_cast<std::size_t>(TagName::KnownCount)> marks{};
        for (std::size_t id = 0; id < marks.size(); ++id)
            marks[id] = HtmlMarksOf(static_cast<TagName>(id));
        return marks;
    }();
    const TagName name = element.name;
    if (element.ns == Namespace::Html) {
        const auto id = static_cast<std::size_t>(name);
        // Names numbered past the table carry no mark but Html.
        return id < kHtmlMarks.size() ? kHtmlMarks[id] : Bit(Mark::Html);
    }
    // Goes by name alone, so an annotation-xml counts whatever its htmlAnnotation says, unlike in
    // IsHtmlIntegrationPoint.
    const bool foreignSpecial =
        element.ns == Namespace::MathMl
            ? IsMathMlTextIntegrationPointName(name) || name == TagName::AnnotationXml
            : IsSvgHtmlIntegrationPointName(name);
    return foreignSpecial ? Bit(Mark::Special) | Bit(Mark::ListStop) | Bit(Mark::Default) : 0;
}

std::uint32_t OpenElements::Push(TagName name, Namespace ns, bool htmlAnnotation) {
    Element& element = elements_.emplace_back();
    element.name = name;
    element.ns = ns;
    element.htmlAnnotation = htmlAnnotation;
    element.serial = nextSerial_++;
    Link(element);
    return element.serial;
}

// The copy keeps its serial, so IndexOf still finds it; Link works out the fields that depend on
// position again.
void OpenElements::Restore(const Element& element) {
    Link(elements_.emplace_back(element));
}

// For the element just put on top: the elements of its name below it, and the topmost of each
// mark.
void OpenElements::Link(Element& element) {
    std::vector<int>& tops = TopsOf(element.ns);
    const auto id = static_cast<std::size_t>(element.name);
    // A slot of -1 means no open element has that name. Growing to at least double keeps repeated
    // growth cheap.
    if (id >= tops.size())
        tops.resize(std::max(id + 1, tops.size() * 2), -1);
    const int index = Size() - 1;
    element.previousOfName = tops[id];
    tops[id] = index;
    element.marks = MarksOf(element);
    // Starting from the answers of the element below, only the marks this one carries need
    // changing, and a pop has nothing to repair.
    if (index == 0)
        element.lastMarked.fill(-1);
    else
        element.lastMarked = elements_[static_cast<std::size_t>(index) - 1].lastMarked;
    for (unsigned m = 0; element.marks >> m; ++m)
        if (element.marks & (1u << m))
            element.lastMarked[m] = index;
}

// The stack must not be empty. Handing the slot back to previousOfName is right because the top
// element is also the topmost of its name.
void OpenElements::Pop() {
    const Element& element = elements_.back();
    TopsOf(element.ns)[static_cast<std::size_t>(element.name)] = element.previousOfName;
    elements_.pop_back();
}

void OpenElements::PopFrom(int index) {
    while (Size() > index)
        Pop();
}

// Whatever lay above moves down one index and is linked anew. With div, b, div at 0, 1, 2,
// Remove(1) leaves the second div at 1, its previousOfName 0 and its serial unchanged.
void OpenElements::Remove(int index) {
    removed_.assign(elements_.begin() + index + 1, elements_.end());
    PopFrom(index);
    for (const Element& element : removed_)
        Restore(element);
}

bool OpenElements::CurrentIs(TagName name) const {
    return !Empty() && Current().ns == Namespace::Html && Current().name == name;
}

int OpenElements::Topmost(TagName name, Namespace ns) const {
    const std::vector<int>& tops = TopsOf(ns);
    const auto id = static_cast<std::size_t>(name);
    return id < tops.size() ? tops[id] : -1;
}

int OpenElements::TopmostForeign(TagName name) const {
    return std::max(Topmost(name, Namespace::Svg), Topmost(name, Namespace::MathMl));
}

// Follows the chain of HTML elements sharing the name, so the cost grows with those alone, not
// with the whole stack.
int OpenElements::IndexOf(std::uint32_t serial, TagName name) const {
    for (int at = Topmost(name); at >= 0; at = At(at).previousOfName)
        if (At(at).serial == serial)
            return at;
    return -1;
}

int OpenElements::Last(Mark mark) const {
    return elements_.empty() ? -1 : elements_.back().lastMarked[static_cast<std::size_t>(mark)];
}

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
        // Table scope looks past the default boundaries, so they take no part here.
        return Last(Mark::Table);
    }
    return boundary;
}

bool OpenElements::InScope(TagName name, Scope scope) const {
    const int at = Topmost(name);
    // An element that is itself the boundary is in scope, hence ">=": a table at 3 is found with
    // the boundary at 3. The first test matters because both sides can be -1.
    return at >= 0 && at >= ScopeBoundary(scope);
}

} // namespace plix
