// Memory over many clipboard actions: the main window's Copy to Clipboard button pressed, or the
// clipboard another program owns read as a paste reads it, thousands of times, with what the
// program frees of what the clipboard held once Qt has let it go, as the program sets it up at
// start. Prints resident memory and the heap in use every so many actions; flat figures after the
// first thousand mean nothing piles up per action. tests/soak/clipboard.sh runs it under a
// headless sway.
// Usage: soak_clipboard copy|paste ACTIONS EVERY
//   copy   the program's Copy to Clipboard button;
//   paste  the clipboard's text read, as a paste into a field or a slider reads it.
#include "main_window/form1.h"
#include "platform/wayland/clipboardmimedata.h"
#include "tests/support/processfigures.h"
#include "toolkit/program.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPushButton>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace {

// Lets the event loop run until the condition holds or a few seconds pass.
template <class Condition> bool RunUntil(Condition condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 4 || (std::strcmp(argv[1], "copy") != 0 && std::strcmp(argv[1], "paste") != 0)) {
        std::fprintf(stderr, "usage: %s copy|paste ACTIONS EVERY\n", argv[0]);
        return 2;
    }
    const char* mode = argv[1];
    const int actions = std::atoi(argv[2]);
    const int every = std::atoi(argv[3]);
    plix::ApplyProgramAppearance();
    plix::ClipboardMimeData::FreeWhenReplaced();
    plix::Form1 form;
    form.show();
    if (!RunUntil([&] { return form.windowHandle() && form.windowHandle()->isExposed(); })) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }
    auto* copy = form.findChild<QPushButton*>(QStringLiteral("copy"));
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (std::strcmp(mode, "paste") == 0 &&
        !RunUntil([&] { return !clipboard->ownsClipboard() && !clipboard->text().isEmpty(); })) {
        std::fprintf(stderr, "no other program's text on the clipboard\n");
        return 1;
    }
    std::printf("%s on %s, Qt %s\n%8s %10s %10s\n", mode,
                qPrintable(QGuiApplication::platformName()), qVersion(), "actions", "RSS MiB",
                "heap MiB");
    std::printf("%8d %10.1f %10.1f\n", 0, ResidentMiB(), HeapMiB());
    qsizetype pasted = 0;
    for (int action = 1; action <= actions; ++action) {
        if (std::strcmp(mode, "copy") == 0)
            copy->click();
        else
            pasted += clipboard->text().size();
        // A person's pace, and the compositor's: requests sent faster than sway reads them fill
        // the connection, and libwayland gives the connection up.
        QElapsedTimer paced;
        paced.start();
        while (paced.elapsed() < 2)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        // What the event loop would delete by now; processEvents() alone leaves it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (action % every == 0)
            std::printf("%8d %10.1f %10.1f\n", action, ResidentMiB(), HeapMiB());
        std::fflush(stdout);
    }
    return pasted < 0;
}
