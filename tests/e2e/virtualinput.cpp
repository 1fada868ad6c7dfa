// Gives a headless compositor's seat a pointer and a keyboard for as long as it runs, as a
// desktop's mouse and keyboard are always there. The compositor then moves and clicks the pointer
// itself (sway's "seat - cursor" commands), and wtype's keyboards come and go beside this one:
// clients keep their keyboard, so no key is lost while a client sets one up. It holds both until
// its standard input closes, and says "ready" once the compositor has them.
#include "tests/support/virtualseat.h"

#include <cstdio>
#include <unistd.h>

int main() {
    plix::test::VirtualSeat seat;
    if (!seat.connect())
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    char buffer[64];
    while (read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
    }
    return 0;
}
