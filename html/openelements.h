#pragma once

#include "tagnames.h"

#include <array>
#include <cstdint>
#include <vector>

namespace plix {

enum class Namespace : std::uint8_t { Html, Svg, MathMl };

// The HTML tree builder's stack of open elements. Every question the builder asks of it (is an
// element of this name in scope, which is the nearest special element) is answered without
// walking the stack, so that a page nested deep or built to be slow is still read in time
// linear in its length.
class OpenElements {
public:
    enum class Scope { Default, ListItem, Button, Table };
    static constexpr std::size_t kMarkCount = 7;

    struct Element {
        TagName name;
        Namespace ns;
        // For a MathML annotation-xml: whether its encoding makes it an HTML integration point.
        bool htmlAnnotation = false;
        std::uint32_t serial = 0;
        int previousOfName = -1;
        std::uint8_t marks = 0;
        // For each mark, the index of the topmost element carrying it, this one or below.
        std::array<int, kMarkCount> lastMarked{};
    };

    // Gives the element's serial, by which it can be found again.
    std::uint32_t Push(TagName name, Namespace ns, bool htmlAnnotation = false);
    void Pop();
    // Puts back an element taken off, as the same element.
    void Restore(const Element& element);
    // Pops the element at the index and every element above it.
    void PopFrom(int index);
    void Remove(int index);

    int Size() const { return static_cast<int>(elements_.size()); }
    bool Empty() const { return elements_.empty(); }
    const Element& At(int index) const { return elements_[static_cast<std::size_t>(index)]; }
    const Element& Current() const { return elements_.back(); }
    bool CurrentIs(TagName name) const;

    // The index of the topmost element of that name and namespace, or -1.
    int Topmost(TagName name, Namespace ns = Namespace::Html) const;
    // The index of the topmost SVG or MathML element of that name, or -1.
    int TopmostForeign(TagName name) const;
    int TopmostHtmlElement() const { return Last(Mark::Html); }
    int TopmostSpecial() const { return Last(Mark::Special); }
    // The topmost special element that is not address, div or p: where the search for an open
    // li, dd or dt stops.
    int TopmostListStop() const { return Last(Mark::ListStop); }
    int IndexOf(std::uint32_t serial, TagName name) const;
    bool IsSpecial(int index) const { return At(index).marks & Bit(Mark::Special); }

    bool InScope(TagName name, Scope scope = Scope::Default) const;
    // Where the search of that scope stops: the index of its topmost boundary.
    int ScopeBoundary(Scope scope) const;

    static bool IsHtmlIntegrationPoint(const Element& element);
    static bool IsMathMlTextIntegrationPoint(const Element& element);

private:
    enum class Mark { Html, Special, ListStop, Default, ListItem, Button, Table, Count };
    static_assert(static_cast<std::size_t>(Mark::Count) == kMarkCount);

    static constexpr std::uint8_t Bit(Mark mark) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(mark));
    }
    static constexpr std::uint8_t HtmlMarksOf(TagName name);
    static std::uint8_t MarksOf(const Element& element);
    void Link(Element& element);
    int Last(Mark mark) const;
    std::vector<int>& TopsOf(Namespace ns) { return tops_[static_cast<std::size_t>(ns)]; }
    const std::vector<int>& TopsOf(Namespace ns) const {
        return tops_[static_cast<std::size_t>(ns)];
    }

    std::vector<Element> elements_;
    std::array<std::vector<int>, 3> tops_;
    std::vector<Element> removed_;
    std::uint32_t nextSerial_ = 1;
};

} // namespace plix
