// Prints the middle of a control as its window's layout places it, "x y" in the client area at
// 96 dpi, for scripts that drive the program: layoutplace main|help|about CONTROL
#include "layoutplaces.h"

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    using plix::e2e::LayoutWindow;
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s main|help|about CONTROL\n", argv[0]);
        return 2;
    }
    const LayoutWindow window = std::strcmp(argv[1], "help") == 0    ? LayoutWindow::Help
                                : std::strcmp(argv[1], "about") == 0 ? LayoutWindow::About
                                                                     : LayoutWindow::Main;
    const QPoint middle = plix::e2e::MiddleOf(window, argv[2]);
    std::printf("%d %d\n", middle.x(), middle.y());
    return 0;
}
