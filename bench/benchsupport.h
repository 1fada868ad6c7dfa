#pragma once
// What the benchmarks share: the counts the environment may give them, their clocks, and the
// catalogue pages of kPageSize bytes they read.

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace plix::bench {

// The count in the environment variable (PLIX_STEPS, PLIX_ROUNDS) when it gives one above
// zero, else the benchmark's own.
inline int CountFromEnvironment(const char* name, int otherwise) {
    const int given = qEnvironmentVariableIntValue(name);
    return given > 0 ? given : otherwise;
}

// Offscreen unless the caller named a platform; before the QApplication.
inline void OffscreenUnlessGiven() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The CPU time the process has used, in seconds.
inline double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Milliseconds.
struct Times {
    double median;
    double fastest;
};

// The work timed on the steady clock for each round, which it is given.
inline Times Time(int rounds, const std::function<void(int)>& work) {
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        work(round);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front()};
}

constexpr std::size_t kPageSize = 8 << 20;

// Repeats the piece until the page holds kPageSize bytes, between its start and its end.
inline std::string Fill(const std::string& start, const std::string& piece,
                        const std::string& end) {
    std::string page = start;
    while (page.size() + piece.size() + end.size() <= kPageSize)
        page += piece;
    return page + end;
}

// The parts of a catalogue page, each line ended with the given end of line.
struct Catalogue {
    std::string head;   // the doctype and the head
    std::string body;   // the body tag with two colors
    std::string item;   // one item of the list, with its comment
    std::string script; // a script full of '<' and '>'
};

inline Catalogue CatalogueLines(const std::string& eol) {
    return {
        "<!DOCTYPE html>" + eol + "<html><head><title>Catalogue</title></head>" + eol,
        "<body bgcolor=\"#FFFFF0\" text=\"#333333\">" + eol,
        "<div class=\"item\"><h2>Item 1234</h2><p>Lorem ipsum dolor sit amet, <a "
        "href=\"/items/1234?ref=list&amp;page=2\">consectetur</a> adipiscing elit, sed do "
        "eiusmod tempor.</p><img src=\"/img/1234.png\" alt=\"Item\" width=\"120\" "
        "height=\"90\"><table><tr><td>Price</td><td>12.50</td></tr></table></div>" +
            eol + "<!-- item 1234 -->" + eol,
        "<script>for (var i = 0; i < 10; i--) { if (a < b && c > d) "
        "s += '<p>' + i + '</p>'; }</script>" +
            eol,
    };
}

} // namespace plix::bench
