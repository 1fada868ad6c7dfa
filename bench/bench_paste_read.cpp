// The cost of reading a pasted 8 MiB text for its colors: the page reader the program uses,
// side by side with the reader it replaced (kept below, as it was, for this comparison only),
// and the conversion of the pasted text to UTF-8 that comes before either. Each figure is the
// median of PLIX_ROUNDS rounds (15 unless given), with the fastest round after it: on a machine
// shared with other work the fastest is the steadier figure.
#include "model/pastedcolors.h"

#include <QString>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The reader before this one: the first "<body" outside a comment, its attributes read up to
// its ">".
namespace before {

using namespace plix;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (Lower(text[i]) != lower[i])
            return false;
    return true;
}

std::optional<Rgb> AttributeColor(std::string_view value) {
    value = Trimmed(value);
    if (!value.empty() && value.front() == '#')
        value.remove_prefix(1);
    return ParseHexDigits(value);
}

std::size_t FindBodyTag(std::string_view text) {
    constexpr std::string_view kOpen = "<body";
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        if (text.substr(at, 4) == "<!--") {
            const std::size_t end = text.find("-->", at + 4);
            if (end == std::string_view::npos)
                return std::string_view::npos;
            at = end + 3;
            continue;
        }
        const std::size_t after = at + kOpen.size();
        if (after < text.size() && EqualsIgnoringCase(text.substr(at, kOpen.size()), kOpen)) {
            const char next = text[after];
            if (IsBlank(next) || next == '/' || next == '>')
                return after;
        }
        ++at;
    }
    return std::string_view::npos;
}

bool ReadBodyAttributes(std::string_view text, std::size_t at,
                        std::array<std::optional<std::string_view>, kGroupCount>& values) {
    const auto atEnd = [&] {
        return at >= text.size();
    };
    for (;;) {
        while (!atEnd() && (IsBlank(text[at]) || text[at] == '/'))
            ++at;
        if (atEnd())
            return false;
        if (text[at] == '>')
            return true;
        const std::size_t nameStart = at;
        ++at;
        while (!atEnd() && !IsBlank(text[at]) && text[at] != '/' && text[at] != '>' &&
               text[at] != '=')
            ++at;
        const std::string_view name = text.substr(nameStart, at - nameStart);
        while (!atEnd() && IsBlank(text[at]))
            ++at;
        std::string_view value;
        if (!atEnd() && text[at] == '=') {
            ++at;
            while (!atEnd() && IsBlank(text[at]))
                ++at;
            if (atEnd())
                return false;
            const char quote = text[at];
            if (quote == '"' || quote == '\'') {
                const std::size_t close = text.find(quote, at + 1);
                if (close == std::string_view::npos)
                    return false;
                value = text.substr(at + 1, close - at - 1);
                at = close + 1;
            } else {
                const std::size_t valueStart = at;
                while (!atEnd() && !IsBlank(text[at]) && text[at] != '>')
                    ++at;
                value = text.substr(valueStart, at - valueStart);
            }
        }
        for (int group = 0; group < kGroupCount; ++group)
            if (!values[group] && EqualsIgnoringCase(name, kColorGroups[group].attribute))
                values[group] = value;
    }
}

PastedColors ParsePastedColors(std::string_view text) {
    PastedColors pasted;
    const std::string_view lone = Trimmed(text);
    if (!lone.empty() && lone.front() == '#') {
        if (const std::optional<Rgb> color = ParseHexDigits(lone.substr(1))) {
            pasted.kind = PastedColors::Kind::OneColor;
            pasted.color = *color;
            return pasted;
        }
    }
    const std::size_t attributes = FindBodyTag(text);
    if (attributes == std::string_view::npos)
        return pasted;
    std::array<std::optional<std::string_view>, kGroupCount> values;
    if (!ReadBodyAttributes(text, attributes, values))
        return pasted;
    std::array<std::optional<Rgb>, kGroupCount> groups;
    for (int group = 0; group < kGroupCount; ++group) {
        if (!values[group])
            continue;
        groups[group] = AttributeColor(*values[group]);
        if (!groups[group])
            return pasted;
    }
    pasted.kind = PastedColors::Kind::BodyTag;
    pasted.groups = groups;
    return pasted;
}

} // namespace before

constexpr std::size_t kSize = 8 << 20;

// Repeats the piece until the page holds 8 MiB, between its start and its end.
std::string Fill(const std::string& start, const std::string& piece, const std::string& end) {
    std::string page = start;
    while (page.size() + piece.size() + end.size() <= kSize)
        page += piece;
    return page + end;
}

struct Page {
    const char* what;
    std::string text;
};

std::vector<Page> Pages() {
    const std::string head = "<!DOCTYPE html>\n<html><head><title>Catalogue</title></head>\n";
    const std::string trap = "<!DOCTYPE html>\n<html><head><title>Catalogue</title>\n"
                             "<script>var banner = '<body bgcolor=\"#000000\">';</script>\n"
                             "</head>\n";
    const std::string body = "<body bgcolor=\"#FFFFF0\" text=\"#333333\">\n";
    const std::string item =
        "<div class=\"item\"><h2>Item 1234</h2><p>Lorem ipsum dolor sit amet, <a "
        "href=\"/items/1234?ref=list&amp;page=2\">consectetur</a> adipiscing elit, sed do "
        "eiusmod tempor.</p><img src=\"/img/1234.png\" alt=\"Item\" width=\"120\" "
        "height=\"90\"><table><tr><td>Price</td><td>12.50</td></tr></table></div>\n"
        "<!-- item 1234 -->\n";
    const std::string icon = "<svg width=\"16\" height=\"16\"><path d=\"M0 0h16v16H0z\"/></svg>";
    const std::string script = "<script>for (var i = 0; i < 10; i--) { if (a < b && c > d) "
                               "s += '<p>' + i + '</p>'; }</script>\n";
    return {
        {"body tag first, then 8 MiB of items", Fill(head + body, item, "</body></html>\n")},
        {"8 MiB of items, body tag last", Fill(head, item, body + "</body></html>\n")},
        {"8 MiB of items, no body tag", Fill(head, item, "</html>\n")},
        {"8 MiB of items with svg icons, body tag last",
         Fill(head, icon + item, body + "</body></html>\n")},
        {"script with a body tag string, body tag, 8 MiB", Fill(trap + body, item, "</html>\n")},
        {"8 MiB of scripts, body tag last", Fill(head, script, body + "</body></html>\n")},
        {"8 MiB of one-letter tags, no body tag", Fill("", "<b>", "")},
        {"8 MiB of text, no markup", std::string(kSize, 'x')},
    };
}

struct Times {
    double median;
    double fastest;
};

// Milliseconds.
Times Time(int rounds, const std::function<void()>& work) {
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front()};
}

std::string Describe(const plix::PastedColors& pasted) {
    if (pasted.kind == plix::PastedColors::Kind::None)
        return "none";
    std::string text;
    for (const auto& group : pasted.groups) {
        char digits[8] = "-";
        if (group)
            std::snprintf(digits, sizeof digits, "%02X%02X%02X", group->red, group->green,
                          group->blue);
        text += std::string(text.empty() ? "" : " ") + digits;
    }
    return text;
}

} // namespace

int main() {
    const int rounds = qEnvironmentVariableIntValue("PLIX_ROUNDS") > 0
                           ? qEnvironmentVariableIntValue("PLIX_ROUNDS")
                           : 15;
    std::printf("Reading an 8 MiB pasted text, in ms: median of %d rounds / fastest\n", rounds);
    std::printf("%-52s %13s %13s %13s   %s\n", "page", "to UTF-8", "reader", "before",
                "reads (before)");
    for (const Page& page : Pages()) {
        const QString pasted = QString::fromStdString(page.text);
        std::string utf8;
        const Times convert = Time(rounds, [&] { utf8 = pasted.toStdString(); });
        plix::PastedColors now, then;
        const Times read = Time(rounds, [&] { now = plix::ParsePastedColors(utf8); });
        const Times old = Time(rounds, [&] { then = before::ParsePastedColors(utf8); });
        std::printf("%-52s %6.2f/%6.2f %6.2f/%6.2f %6.2f/%6.2f   %s (%s)\n", page.what,
                    convert.median, convert.fastest, read.median, read.fastest, old.median,
                    old.fastest, Describe(now).c_str(), Describe(then).c_str());
    }
    return 0;
}
