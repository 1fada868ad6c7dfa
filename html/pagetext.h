#pragma once

#include "pageencoding.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plix {

// A page's bytes as text the HTML reader reads, with the way back from a place in that text to
// the bytes of the file. In an encoding whose bytes below 0x80 are ASCII the text is the bytes
// themselves, so every offset is the file's own; UTF-16 is read into UTF-8, each code unit that
// does not decode (a lone surrogate, an odd last byte) as U+FFFD.
class PageText {
public:
    // ENCODING is that of BYTES, and BYTES outlives this.
    PageText(std::string_view bytes, const PageEncoding& encoding);

    std::string_view Text() const { return text_; }

    // Where the characters at OFFSETS (in ascending order) in the text begin in the bytes, in
    // one pass over the text.
    std::vector<std::size_t> ByteOffsets(const std::vector<std::size_t>& offsets) const;

    // ASCII text as the file's encoding writes it.
    std::string Encoded(std::string_view ascii) const;

private:
    bool IsUtf16() const {
        return form_ == PageEncoding::Form::Utf16LittleEndian ||
               form_ == PageEncoding::Form::Utf16BigEndian;
    }

    std::string_view bytes_;
    PageEncoding::Form form_;
    std::size_t bomLength_;
    std::string decoded_;
    std::string_view text_;
};

} // namespace plix
