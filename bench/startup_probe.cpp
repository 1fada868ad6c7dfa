// Starts a program and reports how long it took from exec until its window, found by title,
// was mapped and fully painted, and the program's resident memory at that moment.
//   startup_probe TITLE PROGRAM [ARGUMENT...]   prints "<milliseconds> <resident KiB>"
// "Fully painted" is the first moment after which the window's pixels stay the same for a
// settling time. The probe is plain Xlib so it does not share anything with the program.
#include "tests/support/processfigures.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

Window FindViewable(Display* display, Window parent, const char* title) {
    Window root = 0, parentOut = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (!XQueryTree(display, parent, &root, &parentOut, &children, &count))
        return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) ||
            attributes.map_state != IsViewable)
            continue;
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            if (std::strcmp(name, title) == 0)
                found = children[i];
            XFree(name);
        }
    }
    if (children)
        XFree(children);
    return found;
}

unsigned long long Fingerprint(Display* display, Window window, bool& blank) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    XImage* image = XGetImage(display, window, 0, 0, unsigned(attributes.width),
                              unsigned(attributes.height), AllPlanes, ZPixmap);
    if (!image) {
        blank = true;
        return 0;
    }
    unsigned long long hash = 1469598103934665603ull;
    bool allZero = true;
    const size_t bytes = size_t(image->bytes_per_line) * size_t(image->height);
    for (size_t i = 0; i < bytes; ++i) {
        const auto byte = static_cast<unsigned char>(image->data[i]);
        allZero = allZero && byte == 0;
        hash = (hash ^ byte) * 1099511628211ull;
    }
    XDestroyImage(image);
    blank = allZero;
    return hash;
}

} // namespace

// User and system CPU time the process has used so far, all its threads together.
double CpuMilliseconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the command name, which is in parentheses and may hold blanks.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::stoull(field);
        if (i == 15)
            stime = std::stoull(field);
    }
    return double(utime + stime) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const double settle = 150; // ms without a pixel changing
    const double start = Now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    Window window = 0;
    double paintedAt = -1;
    long rss = -1;
    double cpu = -1;
    unsigned long long last = 0;
    while (Now() - start < 20000) {
        if (!window) {
            window = FindViewable(display, root, argv[1]);
        } else {
            bool blank = false;
            const unsigned long long print = Fingerprint(display, window, blank);
            const double now = Now();
            if (blank || print != last) {
                last = print;
                paintedAt = blank ? -1 : now;
                rss = ResidentKiB(pid);
                cpu = CpuMilliseconds(pid);
            } else if (paintedAt >= 0 && now - paintedAt >= settle) {
                break;
            }
        }
        usleep(500);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    if (paintedAt < 0) {
        std::fprintf(stderr, "%s: no painted window titled \"%s\"\n", argv[2], argv[1]);
        return 1;
    }
    std::printf("%.1f %ld %.0f\n", paintedAt - start, rss, cpu);
    return 0;
}
