#pragma once

#include <string>
#include <string_view>

namespace plix {

// An attribute's value as the tokenizer hands it to the page, from its text in the page, in
// UTF-8: character references decoded, a NUL read as U+FFFD, and line breaks as the standard
// reads its input (CR LF and a lone CR as LF).
//
// Numeric references are decoded whatever they stand for. Of the named ones, only those that
// give a character that a value the program reads may hold are decoded: "&num;", "&Tab;",
// "&NewLine;", "&sol;" and "&plus;". Any other named reference gives a character no color,
// encoding or input type the program reads holds, so such a value reads as nothing either way.
std::string DecodedAttributeValue(std::string_view raw);

} // namespace plix
