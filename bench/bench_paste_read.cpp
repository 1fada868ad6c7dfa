// The cost of reading a pasted 8 MiB text for its colors: the page reader the program uses, side
// by side with the conversion of the pasted text to UTF-8 that comes before it, with a plain
// read of the same bytes from a file (in the page cache by then), and with a plain scan of them
// for "<body" (memchr for each '<'), the least any reader must do. Each figure is the median of
// PLIX_ROUNDS rounds (15 unless given), with the fastest round after it: on a machine shared with
// other work the fastest is the steadier figure.
#include "bench/benchsupport.h"
#include "model/pastedcolors.h"

#include <QString>
#include <QTemporaryFile>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

namespace {

using namespace plix::bench;

struct Page {
    const char* what;
    std::string text;
};

std::vector<Page> Pages() {
    const auto [head, body, item, script] = CatalogueLines("\n");
    const std::string trap = "<!DOCTYPE html>\n<html><head><title>Catalogue</title>\n"
                             "<script>var banner = '<body bgcolor=\"#000000\">';</script>\n"
                             "</head>\n";
    const std::string icon = "<svg width=\"16\" height=\"16\"><path d=\"M0 0h16v16H0z\"/></svg>";
    return {
        {"body tag first, then 8 MiB of items", Fill(head + body, item, "</body></html>\n")},
        {"8 MiB of items, body tag last", Fill(head, item, body + "</body></html>\n")},
        {"8 MiB of items, no body tag", Fill(head, item, "</html>\n")},
        {"8 MiB of items with svg icons, body tag last",
         Fill(head, icon + item, body + "</body></html>\n")},
        {"script with a body tag string, body tag, 8 MiB", Fill(trap + body, item, "</html>\n")},
        {"8 MiB of scripts, body tag last", Fill(head, script, body + "</body></html>\n")},
        {"8 MiB of one-letter tags, no body tag", Fill("", "<b>", "")},
        {"8 MiB of text, no markup", std::string(kPageSize, 'x')},
    };
}

// The file's bytes into the buffer with open and read, as a program reading a page from a disk
// does; how many it got.
std::size_t ReadFile(const char* path, std::string& buffer) {
    const int file = open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return 0;
    std::size_t got = 0;
    ssize_t n = 0;
    while (got < buffer.size() && (n = read(file, buffer.data() + got, buffer.size() - got)) > 0)
        got += std::size_t(n);
    close(file);
    return got;
}

// How many times "<body" comes in the text, in any case of letters or none: a '<' found with
// memchr, the four letters after it compared.
std::size_t CountBodyOpenings(const std::string& text) {
    std::size_t count = 0;
    const char* at = text.data();
    const char* const end = at + text.size();
    while ((at = static_cast<const char*>(std::memchr(at, '<', std::size_t(end - at))))) {
        ++at;
        if (end - at >= 4 && strncasecmp(at, "body", 4) == 0)
            ++count;
    }
    return count;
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
    const int rounds = CountFromEnvironment("PLIX_ROUNDS", 15);
    std::printf("Reading an 8 MiB pasted text, in ms: median of %d rounds / fastest\n", rounds);
    std::printf("%-52s %13s %13s %13s %13s   %s\n", "page", "to UTF-8", "reader", "file read",
                "<body scan", "reads (<body found)");
    for (const Page& page : Pages()) {
        const QString pasted = QString::fromStdString(page.text);
        std::string utf8;
        const Times convert = Time(rounds, [&](int) { utf8 = pasted.toStdString(); });
        plix::PastedColors colors;
        const Times read = Time(rounds, [&](int) { colors = plix::ParsePastedColors(utf8); });
        QTemporaryFile file;
        if (!file.open() ||
            file.write(page.text.data(), qint64(page.text.size())) != qint64(page.text.size()) ||
            !file.flush()) {
            std::fprintf(stderr, "cannot write the page to a file\n");
            return 1;
        }
        const QByteArray path = file.fileName().toLocal8Bit();
        std::string bytes(page.text.size(), '\0');
        std::size_t got = 0;
        const Times fromFile = Time(rounds, [&](int) { got = ReadFile(path.constData(), bytes); });
        if (got != page.text.size() || bytes != page.text) {
            std::fprintf(stderr, "the file did not give the page back\n");
            return 1;
        }
        std::size_t openings = 0;
        const Times scan = Time(rounds, [&](int) { openings = CountBodyOpenings(utf8); });
        std::printf("%-52s %6.2f/%6.2f %6.2f/%6.2f %6.2f/%6.2f %6.2f/%6.2f   %s (%zu)\n", page.what,
                    convert.median, convert.fastest, read.median, read.fastest, fromFile.median,
                    fromFile.fastest, scan.median, scan.fastest, Describe(colors).c_str(),
                    openings);
    }
    return 0;
}
