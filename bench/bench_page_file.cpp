// The cost of opening an 8 MiB page in the window and of saving its colors back into it, as the
// program does both (PageDocument: the file read, its encoding found, its colors read; the page
// read again and compared with what was read, the colors spliced in, the new file written beside
// it and renamed over it), side by side with a plain QFile read and a plain QSaveFile write of
// the same bytes in the same folder. Each figure is the median of PLIX_ROUNDS rounds (15 unless
// given), with the fastest round after it: on a machine shared with other work the fastest is the
// steadier figure. The folder is PLIX_BENCH_DIR's, else the system's temporary folder.
#include "main_window/pagedocument.h"
#include "model/pagecolors.h"

#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kSize = 8 << 20;

std::string Fill(const std::string& start, const std::string& piece, const std::string& end) {
    std::string page = start;
    while (page.size() + piece.size() + end.size() <= kSize)
        page += piece;
    return page + end;
}

// The text in UTF-16, little-endian, after its byte-order mark.
std::string Utf16(const std::string& text) {
    const QString decoded = QString::fromUtf8(text.data(), qsizetype(text.size()));
    std::string bytes = "\xFF\xFE";
    for (const QChar c : decoded) {
        bytes += char(c.unicode() & 0xFF);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

struct Page {
    const char* what;
    std::string bytes;
};

std::vector<Page> Pages() {
    const std::string head = "<!DOCTYPE html>\r\n<html><head><title>Catalogue</title></head>\r\n";
    const std::string body = "<body bgcolor=\"#FFFFF0\" text=\"#333333\">\r\n";
    const std::string item =
        "<div class=\"item\"><h2>Item 1234</h2><p>Lorem ipsum dolor sit amet, <a "
        "href=\"/items/1234?ref=list&amp;page=2\">consectetur</a> adipiscing elit, sed do "
        "eiusmod tempor.</p><img src=\"/img/1234.png\" alt=\"Item\" width=\"120\" "
        "height=\"90\"><table><tr><td>Price</td><td>12.50</td></tr></table></div>\r\n"
        "<!-- item 1234 -->\r\n";
    const std::string latin = "<p>caf\xE9 cr\xE8me br\xFBl\xE9\x65 \x80 12.50</p>\r\n";
    const std::string script = "<script>for (var i = 0; i < 10; i--) { if (a < b && c > d) "
                               "s += '<p>' + i + '</p>'; }</script>\r\n";
    return {
        {"UTF-8, body tag first", Fill(head + body, item, "</body></html>\r\n")},
        {"UTF-8, body tag last", Fill(head, item, body + "</body></html>\r\n")},
        {"windows-1252, body tag first", Fill(head + body, latin, "</body></html>\r\n")},
        {"UTF-8, 8 MiB of scripts, body tag last", Fill(head, script, body + "</body></html>\r\n")},
        {"UTF-16LE with its mark, body tag first",
         Utf16(Fill(head + body, item, "</body></html>\r\n").substr(0, kSize / 2))},
    };
}

struct Times {
    double median;
    double fastest;
};

Times Time(int rounds, const std::function<void(int)>& work) {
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

bool Write(const QString& path, const std::string& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(bytes.data(), qsizetype(bytes.size())) == qsizetype(bytes.size());
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = qEnvironmentVariableIntValue("PLIX_ROUNDS") > 0
                           ? qEnvironmentVariableIntValue("PLIX_ROUNDS")
                           : 15;
    QTemporaryDir dir(qEnvironmentVariableIsEmpty("PLIX_BENCH_DIR")
                          ? QDir::tempPath() + QStringLiteral("/plix-bench-XXXXXX")
                          : qEnvironmentVariable("PLIX_BENCH_DIR") +
                                QStringLiteral("/plix-bench-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    std::printf("An 8 MiB page opened and saved, in ms: median of %d rounds / fastest\n", rounds);
    std::printf("%-40s %15s %15s %7s %15s %15s %7s\n", "page", "open", "QFile read", "beyond",
                "save", "QSaveFile", "beyond");
    for (const Page& page : Pages()) {
        const QString path = dir.filePath(QStringLiteral("page.html"));
        const QString plain = dir.filePath(QStringLiteral("plain.html"));
        if (!Write(path, page.bytes) || !Write(plain, page.bytes)) {
            std::fprintf(stderr, "cannot write the pages\n");
            return 1;
        }
        QWidget window;
        plix::BodyColors colors = plix::PageColors::BrowserDefaults();
        bool opened = true;
        plix::PageDocument document(
            &window, [&colors] { return colors; },
            [&colors](const plix::BodyColors& loaded) { colors = loaded; });
        const Times open = Time(rounds, [&](int) { opened = document.open(path) && opened; });
        const Times read = Time(rounds, [&](int) {
            QFile file(plain);
            if (!file.open(QIODevice::ReadOnly) ||
                file.readAll().size() != qsizetype(page.bytes.size()))
                opened = false;
        });
        // Each save writes a color that differs from the page's.
        bool saved = true;
        const Times save = Time(rounds, [&](int round) {
            colors[0].red = static_cast<plix::Component>(round % 2 ? 0x10 : 0x20);
            document.colorsChanged();
            saved = document.save() && saved;
        });
        const Times write = Time(rounds, [&](int) {
            QSaveFile file(plain);
            if (!file.open(QIODevice::WriteOnly) ||
                file.write(page.bytes.data(), qsizetype(page.bytes.size())) !=
                    qsizetype(page.bytes.size()) ||
                !file.commit())
                saved = false;
        });
        std::printf("%-40s %7.1f / %5.1f %7.1f / %5.1f %7.1f %7.1f / %5.1f %7.1f / %5.1f %7.1f%s\n",
                    page.what, open.median, open.fastest, read.median, read.fastest,
                    open.median - read.median, save.median, save.fastest, write.median,
                    write.fastest, save.median - write.median,
                    opened && saved ? "" : "   (a step failed)");
    }
    return 0;
}
