// A clipboard owner that has stopped answering, as a frozen program or a hung remote session
// is: it takes the X11 selection named on its command line (CLIPBOARD unless told PRIMARY) and
// answers no request for it. It tells on stdout, one line each, what it sees:
//   owner              it holds the selection
//   request TARGET     a program asked it for the selection as TARGET (never answered)
//   popup TYPES        an override-redirect window was mapped, a menu or a tooltip, with its
//                      _NET_WM_WINDOW_TYPE list (_NET_WM_WINDOW_TYPE_POPUP_MENU among a menu's)
//   cleared            another program took the selection over
// It ends when it is ended, or when the X server goes.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>

namespace {

// The names of the window's _NET_WM_WINDOW_TYPE, most specific first, joined by commas; "?"
// where it has none.
void PrintType(Display* display, Window window) {
    const Atom property = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* value = nullptr;
    std::printf("popup ");
    if (XGetWindowProperty(display, window, property, 0, 16, False, XA_ATOM, &type, &format, &count,
                           &left, &value) == Success &&
        value && count > 0 && format == 32) {
        const auto* types = reinterpret_cast<const Atom*>(value);
        for (unsigned long i = 0; i < count; ++i) {
            char* name = XGetAtomName(display, types[i]);
            std::printf("%s%s", i ? "," : "", name ? name : "?");
            if (name)
                XFree(name);
        }
    } else {
        std::printf("?");
    }
    std::printf("\n");
    if (value)
        XFree(value);
}

} // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "stalledowner: no X display\n");
        return 1;
    }
    const bool primary = argc > 1 && std::strcmp(argv[1], "PRIMARY") == 0;
    const Atom selection = primary ? XA_PRIMARY : XInternAtom(display, "CLIPBOARD", False);
    const Window root = DefaultRootWindow(display);
    const Window window = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    // The server's time of a property change stands for the time of the taking.
    XSelectInput(display, window, PropertyChangeMask);
    XChangeProperty(display, window, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>("stalledowner"), 12);
    XEvent event;
    do
        XNextEvent(display, &event);
    while (event.type != PropertyNotify);
    XSetSelectionOwner(display, selection, window, event.xproperty.time);
    if (XGetSelectionOwner(display, selection) != window) {
        std::fprintf(stderr, "stalledowner: the selection was not given\n");
        return 1;
    }
    XSelectInput(display, root, SubstructureNotifyMask);
    std::printf("owner\n");
    std::fflush(stdout);
    for (;;) {
        XNextEvent(display, &event);
        if (event.type == SelectionRequest && event.xselectionrequest.selection == selection) {
            char* name = XGetAtomName(display, event.xselectionrequest.target);
            std::printf("request %s\n", name ? name : "?");
            XFree(name);
        } else if (event.type == SelectionClear) {
            std::printf("cleared\n");
        } else if (event.type == MapNotify && event.xmap.override_redirect) {
            PrintType(display, event.xmap.window);
        } else {
            continue;
        }
        std::fflush(stdout);
    }
}
