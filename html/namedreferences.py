#!/usr/bin/env python3
# Writes namedreferences.cpp: the HTML standard's table of named character references, as
# Python's html.entities.html5 holds it, sorted by name for a binary search.
import html.entities
import pathlib


def literal(text):
    return '"' + "".join(
        chr(b) if 0x20 <= b < 0x7F and chr(b) not in '"\\?' else "\\x%02x\"\"" % b
        for b in text.encode()) + '"'


names = sorted(html.entities.html5, key=lambda n: n.encode())
rows = "\n".join("    {%s, %s}," % (literal(n), literal(html.entities.html5[n])) for n in names)
out = pathlib.Path(__file__).with_name("namedreferences.cpp")
out.write_text(f"""// Written by namedreferences.py from Python's copy of the HTML standard's table of named
// character references; not edited by hand.
#include "namedreferences.h"

#include <algorithm>
#include <array>
#include <utility>

namespace plix {{

namespace {{

constexpr std::array<std::pair<std::string_view, std::string_view>, {len(names)}> kReferences = {{{{
{rows}
}}}};

}} // namespace

NamedReference LongestNamedReference(std::string_view text) {{
    for (std::size_t length = std::min(text.size(), kLongestNamedReference); length > 0; --length) {{
        const std::string_view name = text.substr(0, length);
        const auto found = std::lower_bound(
            kReferences.begin(), kReferences.end(), name,
            [](const auto& reference, std::string_view n) {{ return reference.first < n; }});
        if (found != kReferences.end() && found->first == name)
            return {{found->first, found->second}};
    }}
    return {{}};
}}

}} // namespace plix
""")
