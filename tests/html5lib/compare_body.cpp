// Holds the reader to the HTML test suite's tree-construction cases (html5lib-tests), given the
// folder the suite was fetched into. Never run by CTest: the suite is not part of this project.
//
//   compare_body SUITE            every full-document case with scripting on or not said,
//                                 the body's attributes in the expected tree against the
//                                 reader's; prints each case that differs and the counts.
//   compare_body --place SUITE    the same cases' inputs with a body tag placed at several
//                                 positions, one page a line as JSON with the reader's answer,
//                                 for chromium_body.py to hold against a browser.
#include "html/htmlbody.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace plix;
using Attributes = std::vector<std::pair<std::string, std::string>>;

struct Case {
    std::string file;
    int line = 0;
    std::string data;
    Attributes expected;
};

bool StartsWith(const std::string& text, std::string_view prefix) {
    return std::string_view(text).starts_with(prefix);
}

// The attribute lines of the document's body element: "|   <body>" at the tree's second level,
// then "|     name="value"" lines, a value holding line breaks running over several.
Attributes BodyAttributesOf(const std::vector<std::string>& tree) {
    Attributes attributes;
    for (std::size_t i = 0; i < tree.size(); ++i) {
        if (tree[i] != "|   <body>")
            continue;
        for (std::size_t j = i + 1; j < tree.size(); ++j) {
            const std::string& line = tree[j];
            if (!StartsWith(line, "|     ") || StartsWith(line, "|      ") ||
                line.find("=\"") == std::string::npos || line[6] == '<' || line[6] == '"')
                break;
            const std::size_t equals = line.find("=\"");
            std::string name = line.substr(6, equals - 6);
            std::string value = line.substr(equals + 2);
            while (value.empty() || value.back() != '"') {
                if (++j == tree.size())
                    break;
                value += '\n' + tree[j];
            }
            if (!value.empty())
                value.pop_back();
            attributes.emplace_back(std::move(name), std::move(value));
        }
        break;
    }
    std::sort(attributes.begin(), attributes.end());
    return attributes;
}

std::vector<Case> ReadCases(const std::filesystem::path& suite, int& skipped) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(suite / "tree-construction"))
        if (entry.path().extension() == ".dat")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<Case> cases;
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        for (std::size_t i = 0; i < lines.size();) {
            if (lines[i] != "#data") {
                ++i;
                continue;
            }
            Case c;
            c.file = path.filename().string();
            c.line = static_cast<int>(i + 1);
            std::size_t j = i + 1;
            std::string data;
            bool first = true;
            for (; j < lines.size() && lines[j] != "#errors"; ++j) {
                data += (first ? "" : "\n") + lines[j];
                first = false;
            }
            bool fragment = false, scriptOff = false;
            std::vector<std::string> tree;
            std::string section;
            for (; j < lines.size() && lines[j] != "#data"; ++j) {
                const std::string& line = lines[j];
                if (StartsWith(line, "#") && !StartsWith(line, "#document ")) {
                    section = line;
                    fragment = fragment || line == "#document-fragment";
                    scriptOff = scriptOff || line == "#script-off";
                    continue;
                }
                if (section == "#document")
                    tree.push_back(line);
            }
            // A case ends with a blank line before the next.
            while (!tree.empty() && tree.back().empty())
                tree.pop_back();
            i = j;
            if (fragment || scriptOff) {
                ++skipped;
                continue;
            }
            c.data = std::move(data);
            c.expected = BodyAttributesOf(tree);
            cases.push_back(std::move(c));
        }
    }
    return cases;
}

Attributes ReaderAttributes(std::string_view page) {
    Attributes attributes;
    if (const auto every = HtmlBody::EveryBodyAttribute(page))
        for (const ElementAttribute& attribute : *every)
            attributes.emplace_back(attribute.name, attribute.value);
    std::sort(attributes.begin(), attributes.end());
    return attributes;
}

std::string Describe(const Attributes& attributes) {
    std::string text;
    for (const auto& [name, value] : attributes)
        text += (text.empty() ? "" : " ") + name + "=\"" + value + '"';
    return text.empty() ? "(none)" : text;
}

std::string Json(std::string_view text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + '"';
}

int Compare(const std::vector<Case>& cases, int skipped) {
    int withAttributes = 0, agree = 0, agreeWithAttributes = 0;
    for (const Case& c : cases) {
        const Attributes reader = ReaderAttributes(c.data);
        const bool same = reader == c.expected;
        withAttributes += !c.expected.empty();
        agree += same;
        agreeWithAttributes += same && !c.expected.empty();
        if (!same)
            std::cout << c.file << ':' << c.line << ' ' << Json(c.data)
                      << "\n  expected: " << Describe(c.expected)
                      << "\n  reader:   " << Describe(reader) << '\n';
    }
    std::cout << "cases compared: " << cases.size() << " (" << skipped
              << " fragment or scripting-off cases left out)\n"
              << "with body attributes: " << withAttributes << '\n'
              << "agree: " << agree << " of " << cases.size() << "; with body attributes "
              << agreeWithAttributes << " of " << withAttributes << '\n';
    return agree == static_cast<int>(cases.size()) ? 0 : 1;
}

// Before the first tag, in the middle, before the last tag, and at the end: a body tag with a
// color, an attribute of no color and a reference to decode.
int Place(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        std::vector<std::size_t> at = {0, c.data.size()};
        const std::size_t firstTag = c.data.find('<');
        const std::size_t lastTag = c.data.rfind('<');
        const std::size_t middle = c.data.find('<', c.data.size() / 2);
        for (std::size_t position : {firstTag, middle, lastTag})
            if (position != std::string::npos)
                at.push_back(position);
        std::sort(at.begin(), at.end());
        at.erase(std::unique(at.begin(), at.end()), at.end());
        for (std::size_t k = 0; k < at.size(); ++k) {
            const std::string tag = "<body data-placed=\"" + std::to_string(k) +
                                    "\" bgcolor=\"#0a0b0c\" title=\"a&amp;b&#x20;c\">";
            const std::string page = c.data.substr(0, at[k]) + tag + c.data.substr(at[k]);
            std::cout << "{\"case\": " << Json(c.file + ':' + std::to_string(c.line))
                      << ", \"page\": " << Json(page) << ", \"reader\": [";
            bool first = true;
            for (const auto& [name, value] : ReaderAttributes(page)) {
                std::cout << (first ? "" : ", ") << '[' << Json(name) << ", " << Json(value) << ']';
                first = false;
            }
            std::cout << "]}\n";
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const bool place = argc == 3 && std::string_view(argv[1]) == "--place";
    if (argc != 2 && !place) {
        std::cerr << "usage: compare_body [--place] HTML5LIB_TESTS_FOLDER\n";
        return 2;
    }
    int skipped = 0;
    const std::vector<Case> cases = ReadCases(argv[argc - 1], skipped);
    return place ? Place(cases) : Compare(cases, skipped);
}
