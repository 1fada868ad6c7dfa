#pragma once

#include <string>
#include <string_view>

namespace plix {

// An attribute's value as the tokenizer hands it to the page, from its text in the page, in
// UTF-8: character references decoded, a NUL read as U+FFFD, and line breaks as the standard
// reads its input (CR LF and a lone CR as LF).
// Every numeric and named reference of the standard is decoded, as the tokenizer decodes them
// in an attribute's value.
std::string DecodedAttributeValue(std::string_view raw);

} // namespace plix
