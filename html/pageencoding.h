#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plix {

// The encoding of a page's bytes, found as a browser finds it for a file it opens: a byte-order
// mark; else the HTML standard's prescan of the first 1024 bytes for a meta charset or a
// content-type pragma, with the Encoding standard's labels; else UTF-8 where all the bytes are
// valid UTF-8 and windows-1252 where they are not.
struct PageEncoding {
    enum class Form {
        // Every byte below 0x80 stands for its ASCII character, so markup reads in the bytes
        // themselves: UTF-8, the single-byte encodings, and the CJK ones whose second bytes are
        // never those of markup.
        AsciiBytes,
        Utf16LittleEndian,
        Utf16BigEndian,
        // An encoding in which the bytes of markup may stand for other characters (ISO-2022-*,
        // UTF-7, UTF-32, EBCDIC): such a page is not read.
        Refused,
    };

    Form form = Form::AsciiBytes;
    // The encoding's name as the Encoding standard writes it ("UTF-8", "windows-1252",
    // "Shift_JIS"), or, for one refused, as the page names it, upper-cased.
    std::string name;
    // The byte-order mark the bytes begin with, 0 where none.
    std::size_t bomLength = 0;

    static PageEncoding Sniff(std::string_view bytes);

    // The encoding a label names, as the Encoding standard's "get an encoding" reads it; the
    // labels of encodings it does not know, save those refused, name nothing (an empty name).
    static PageEncoding ForLabel(std::string_view label);

    // The first 1024 bytes read as the HTML standard's prescan reads them; an empty name where
    // they name no encoding.
    static PageEncoding Prescan(std::string_view bytes);

    static bool IsValidUtf8(std::string_view bytes);
};

} // namespace plix
