#pragma once

#include "tagnames.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace plix {

// A set of the tag names the tree builder knows, as bits: a test of one name is a shift and a
// mask, whatever the size of the set. A name met only in the page is in no set.
class TagSet {
public:
    constexpr TagSet(std::initializer_list<TagName> names) {
        for (TagName name : names)
            bits_[Index(name) / 64] |= std::uint64_t{1} << (Index(name) % 64);
    }
    constexpr bool Has(TagName name) const {
        return Index(name) < kKnown && (bits_[Index(name) / 64] >> (Index(name) % 64)) & 1;
    }
    // The names in either set.
    constexpr TagSet operator|(const TagSet& other) const {
        TagSet both = *this;
        both.bits_[0] |= other.bits_[0];
        both.bits_[1] |= other.bits_[1];
        return both;
    }

private:
    static constexpr std::size_t kKnown = static_cast<std::size_t>(TagName::KnownCount);
    static constexpr std::size_t Index(TagName name) { return static_cast<std::size_t>(name); }
    std::uint64_t bits_[2] = {};
};

static_assert(static_cast<std::size_t>(TagName::KnownCount) <= 128);

} // namespace plix
