// Memory over many openings of Help and About: each cycle presses both buttons on the main
// window, waits until both windows are on the screen, and closes them through their frames, as a
// person would. Prints resident memory and the heap in use after 10, 100 and 1,000 cycles and
// every 1,000 after; flat figures after the first few mean nothing piles up per opening. Run it
// on a real display (info_cycles.sh starts an Xvfb, info_cycles_sway.sh a headless
// sway), where the window icons are handed to the display server.
// Usage: soak_info_cycles [CYCLES]   (default 1000)
#include "main_window/form1.h"
#include "tests/support/processfigures.h"
#include "toolkit/program.h"

#include <QApplication>
#include <QPushButton>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace {

QWidget* OpenWindow(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return window;
    return nullptr;
}

// Lets the event loop run until the condition holds, as the windows appear and go.
template <class Condition> void RunUntil(Condition condition) {
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 1000;
    plix::ApplyProgramAppearance();
    plix::Form1 form;
    form.show();
    auto* help = form.findChild<QPushButton*>(QStringLiteral("Help"));
    auto* about = form.findChild<QPushButton*>(QStringLiteral("about"));
    std::printf("platform %s\n%8s %10s %10s\n", qPrintable(QGuiApplication::platformName()),
                "cycles", "RSS MiB", "heap MiB");
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        help->click();
        about->click();
        RunUntil([] {
            QWidget* h = OpenWindow("Form3");
            QWidget* a = OpenWindow("Form2");
            return h && a && h->windowHandle()->isExposed() && a->windowHandle()->isExposed();
        });
        OpenWindow("Form3")->windowHandle()->close();
        OpenWindow("Form2")->windowHandle()->close();
        RunUntil([] { return !OpenWindow("Form3") && !OpenWindow("Form2"); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (cycle == 10 || cycle == 100 || cycle % 1000 == 0) {
            std::printf("%8d %10.1f %10.1f\n", cycle, ResidentMiB(), HeapMiB());
            std::fflush(stdout);
        }
    }
    return 0;
}
