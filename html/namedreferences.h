#pragma once

#include <cstddef>
#include <string_view>

namespace plix {

// One of the HTML standard's named character references: its name as written after the "&",
// with its ";" where it has one (a few old ones stand without), and the characters it gives.
struct NamedReference {
    std::string_view name;
    std::string_view characters; // UTF-8
};

inline constexpr std::size_t kLongestNamedReference = 32;

// The reference with the longest name that TEXT, the text just past an "&", begins with; an
// empty name where none does.
NamedReference LongestNamedReference(std::string_view text);

} // namespace plix
