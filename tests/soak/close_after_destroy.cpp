// Rounds of: start a program, open its second window with a click on its main window, destroy
// that window from outside (as `xdotool windowclose` does), then, a moment later, close the
// main window through its frame (WM_DELETE_WINDOW), beside a busy loop per core. A round is
// lost where the main window is still on the screen a while after its close; the figures go to
// standard output.
//
// Usage: close_after_destroy ROUNDS DELAY_MS PROGRAM MAIN_TITLE SECOND_TITLE CLICK_X CLICK_Y
//        [ARGUMENT...]
// on an X server with no window manager (DISPLAY). PLIX_BUSY_LOOPS overrides the number of busy
// loops, one per core by default.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void Sleep(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::string TitleOf(Display* display, Window window) {
    static const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return title;
}

bool Viewable(Display* display, Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// The viewable child of the root with this title; 0 when none comes within the time.
Window WaitForWindow(Display* display, const std::string& title, int milliseconds) {
    const auto end = Clock::now() + std::chrono::milliseconds(milliseconds);
    do {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        Window found = 0;
        if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
            for (unsigned int i = 0; i < count && !found; ++i)
                if (Viewable(display, children[i]) && TitleOf(display, children[i]) == title)
                    found = children[i];
            XFree(children);
        }
        if (found)
            return found;
        Sleep(20);
    } while (Clock::now() < end);
    return 0;
}

bool WaitUntilGone(Display* display, Window window, int milliseconds) {
    const auto end = Clock::now() + std::chrono::milliseconds(milliseconds);
    do {
        if (!Viewable(display, window))
            return true;
        Sleep(20);
    } while (Clock::now() < end);
    return false;
}

// As the end-to-end driver clicks, with xdotool.
void Click(Window window, int x, int y) {
    const std::string command = "xdotool mousemove --window " + std::to_string(window) + " " +
                                std::to_string(x) + " " + std::to_string(y) + " click --delay 1 1";
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "xdotool failed\n");
}

void SendDeleteWindow(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

pid_t Start(const std::vector<char*>& argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

void Stop(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

int IgnoreErrors(Display*, XErrorEvent*) {
    return 0; // a window that went away between the listing and the look
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 8) {
        std::fprintf(stderr,
                     "usage: %s ROUNDS DELAY_MS PROGRAM MAIN_TITLE SECOND_TITLE X Y "
                     "[ARGUMENT...]\n",
                     argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const int delay = std::atoi(argv[2]);
    const std::string mainTitle = argv[4], secondTitle = argv[5];
    const int clickX = std::atoi(argv[6]), clickY = std::atoi(argv[7]);
    std::vector<char*> program{argv[3]};
    for (int i = 8; i < argc; ++i)
        program.push_back(argv[i]);
    program.push_back(nullptr);

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);

    const char* loops = std::getenv("PLIX_BUSY_LOOPS");
    cpu_set_t cores;
    CPU_ZERO(&cores);
    sched_getaffinity(0, sizeof cores, &cores);
    const long busyCount = loops ? std::atol(loops) : CPU_COUNT(&cores);
    std::vector<pid_t> busy;
    for (long i = 0; i < busyCount; ++i) {
        const pid_t pid = fork();
        if (pid == 0)
            for (;;)
                asm volatile("" ::: "memory"); // a loop the compiler keeps
        busy.push_back(pid);
    }

    int lost = 0, failed = 0;
    for (int round = 1; round <= rounds; ++round) {
        const pid_t pid = Start(program);
        const Window main = WaitForWindow(display, mainTitle, 30000);
        Window second = 0;
        // A click on a window mapped a moment ago may come before the program takes it; it is
        // sent again until the second window shows.
        for (int attempt = 0; main && !second && attempt < 20; ++attempt) {
            // With no window manager the keyboard goes where it is sent, as the end-to-end
            // driver sends it to the main window first.
            XSetInputFocus(display, main, RevertToParent, CurrentTime);
            XSync(display, False);
            Click(main, clickX, clickY);
            second = WaitForWindow(display, secondTitle, 1500);
        }
        if (!second) {
            std::printf("round %d: the windows never showed\n", round);
            ++failed;
            Stop(pid);
            continue;
        }
        XDestroyWindow(display, second);
        XFlush(display);
        Sleep(delay);
        SendDeleteWindow(display, main);
        if (!WaitUntilGone(display, main, 10000)) {
            ++lost;
            std::printf("round %d: the close was lost, the main window is still viewable\n", round);
        }
        std::fflush(stdout);
        Stop(pid);
    }
    for (const pid_t pid : busy)
        Stop(pid);
    std::printf("%d of %d closes lost (%d rounds where the windows never showed), "
                "%ld busy loops, close %d ms after the destruction\n",
                lost, rounds - failed, failed, busyCount, delay);
    XCloseDisplay(display);
    return lost ? 1 : 0;
}
