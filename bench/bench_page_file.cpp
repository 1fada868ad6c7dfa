// The cost of opening an 8 MiB page in the window and of saving its colors back into it, as the
// program does both (PageDocument: the file read, its encoding found, its colors read; the page
// read again and compared with what was read, the colors spliced in, the new file written beside
// it and renamed over it), side by side with a plain QFile read and a plain QSaveFile write of
// the same bytes in the same folder. Each figure is the median of PLIX_ROUNDS rounds (15 unless
// given), with the fastest round after it: on a machine shared with other work the fastest is the
// steadier figure. The folder is PLIX_BENCH_DIR's, else the system's temporary folder.
#include "bench/benchsupport.h"
#include "main_window/pagedocument.h"
#include "model/pagecolors.h"

#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace plix::bench;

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
    const auto [head, body, item, script] = CatalogueLines("\r\n");
    const std::string latin = "<p>caf\xE9 cr\xE8me br\xFBl\xE9\x65 \x80 12.50</p>\r\n";
    return {
        {"UTF-8, body tag first", Fill(head + body, item, "</body></html>\r\n")},
        {"UTF-8, body tag last", Fill(head, item, body + "</body></html>\r\n")},
        {"windows-1252, body tag first", Fill(head + body, latin, "</body></html>\r\n")},
        {"UTF-8, 8 MiB of scripts, body tag last", Fill(head, script, body + "</body></html>\r\n")},
        {"UTF-16LE with its mark, body tag first",
         Utf16(Fill(head + body, item, "</body></html>\r\n").substr(0, kPageSize / 2))},
    };
}

bool Write(const QString& path, const std::string& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(bytes.data(), qsizetype(bytes.size())) == qsizetype(bytes.size());
}

} // namespace

int main(int argc, char* argv[]) {
    OffscreenUnlessGiven();
    QApplication app(argc, argv);
    const int rounds = CountFromEnvironment("PLIX_ROUNDS", 15);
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
