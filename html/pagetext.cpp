/*
 * Gives the HTML reader UTF-8 or ASCII-compatible text and maps places in it back to the file. The
 * constructor settles which case holds: for UTF-16 text_ views the converted copy in decoded_,
 * otherwise it views the caller's bytes. ByteOffsets() and Encoded() follow the same choice, so
 * edits can be placed and written in the file's own encoding.
 */
#include "pagetext.h"

#include "utf8.h"

#include <cstdint>

namespace plix {

namespace {

constexpr std::uint32_t kReplacement = 0xFFFD;

} // namespace

PageText::PageText(std::string_view bytes, const PageEncoding& encoding)
    : bytes_(bytes)
    , form_(encoding.form)
    , bomLength_(encoding.bomLength) {
    if (!IsUtf16()) {
        text_ = bytes_;
        return;
    }
    const bool little = form_ == PageEncoding::Form::Utf16LittleEndian;
    const std::string_view units = bytes_.substr(bomLength_);
    // Needs i + 1 within the units; both loop conditions below see to that.
    const auto unitAt = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(units[i]);
        const auto second = static_cast<unsigned char>(units[i + 1]);
        return static_cast<std::uint32_t>(little ? first | (second << 8) : (first << 8) | second);
    };
    decoded_.reserve(units.size() / 2);
    std::size_t i = 0;
    for (; i + 1 < units.size(); i += 2) {
        const std::uint32_t unit = unitAt(i);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < units.size()) {
            const std::uint32_t next = unitAt(i + 2);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600. The extra step of 2
                // skips the low half.
                AppendUtf8(decoded_, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
                i += 2;
                continue;
            }
        }
        // After a lone high surrogate the next unit is not consumed, so it is still decoded by
        // itself.
        AppendUtf8(decoded_, unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : unit);
    }
    if (i < units.size())
        AppendUtf8(decoded_, kReplacement);
    // Set last, since appending may move the buffer of decoded_.
    text_ = decoded_;
}

std::vector<std::size_t> PageText::ByteOffsets(const std::vector<std::size_t>& offsets) const {
    if (!IsUtf16())
        return offsets;
    // Each character of one to three UTF-8 bytes came from one code unit, each of four from two.
    std::vector<std::size_t> byteOffsets;
    byteOffsets.reserve(offsets.size());
    std::size_t units = 0;
    std::size_t i = 0;
    for (const std::size_t offset : offsets) {
        // i and units carry over between offsets, hence the ascending order; equal offsets get
        // equal results. No offset may exceed the text's length.
        for (; i < offset; ++i) {
            const auto c = static_cast<unsigned char>(text_[i]);
            if ((c & 0xC0) != 0x80)
                units += c >= 0xF0 ? 2 : 1;
        }
        // With a two-byte mark, offset 2 in "é<" is one unit in, so byte 4.
        byteOffsets.push_back(bomLength_ + 2 * units);
    }
    return byteOffsets;
}

std::string PageText::Encoded(std::string_view ascii) const {
    if (!IsUtf16())
        return std::string(ascii);
    const bool little = form_ == PageEncoding::Form::Utf16LittleEndian;
    std::string encoded;
    encoded.reserve(ascii.size() * 2);
    for (char c : ascii) {
        if (little) {
            encoded += c;
            encoded += '\0';
        } else {
            encoded += '\0';
            encoded += c;
        }
    }
    return encoded;
}

} // namespace plix
