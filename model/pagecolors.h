#pragma once

#include "colorgroup.h"

#include <string>
#include <string_view>

namespace plix {

// What a page's bytes give the five colors, as a browser shows them.
struct PageReading {
    enum class Outcome {
        Read,
        // The page is in an encoding whose bytes are not read (encoding says which).
        RefusedEncoding,
        // The body takes a color in a form the program does not read (refusedGroup says which).
        RefusedColor,
    };
    Outcome outcome = Outcome::Read;
    // The name of the page's encoding ("UTF-8", "windows-1252", "UTF-16LE", ...).
    std::string encoding;
    int refusedGroup = -1;
    // Whether any body start tag gave the body its attributes.
    bool hasBodyTag = false;
    // The colors the page shows: those its body names, and a browser's own where it names none
    // or gives one an empty value.
    BodyColors colors{};
};

// A rewrite of a page's bytes for new colors.
struct PageRewrite {
    enum class Outcome {
        Written,
        // The page has no body start tag to write into.
        NoBodyTag,
        // The page, as it is now, does not read (reading says why).
        Refused,
    };
    Outcome outcome = Outcome::Written;
    // The new bytes, for Written; the same as the old where no color differs.
    std::string bytes;
    // The page as it was before the rewrite.
    PageReading reading;
};

// A page as the document the program opens and saves: its colors are read as a browser reads
// them, after finding the page's encoding as a browser does; they are written back by splicing
// bytes into the page's body start tags, at the places the reader found, so every other byte of
// the file stays as it was.
class PageColors {
public:
    // The colors a browser shows a page that names none.
    static BodyColors BrowserDefaults();

    static PageReading Read(std::string_view bytes);

    // BYTES with COLORS written in wherever one differs from what the page gives: a value the
    // page has replaced where the browser takes it from, as "#RRGGBB" in the quotes it had (a
    // valueless attribute gains "=#RRGGBB"); an attribute it lacks added to the first body start
    // tag, right after its name, as " name=#RRGGBB", in double quotes where the page is XHTML
    // (XHTML says so, or the page does) or the tag's values are quoted.
    static PageRewrite Rewritten(std::string_view bytes, const BodyColors& colors,
                                 bool xhtml = false);
};

} // namespace plix
