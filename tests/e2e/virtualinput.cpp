// Gives a headless compositor's seat a pointer and a keyboard for as long as it runs, as a
// desktop's mouse and keyboard are always there. The compositor then moves and clicks the pointer
// itself (sway's "seat - cursor" commands), and wtype's keyboards come and go beside this one:
// clients keep their keyboard, so no key is lost while a client sets one up. It holds both until
// its standard input closes, and says "ready" once the compositor has them.
#include "virtualinputprotocols.h"

#include <wayland-client.h>

#include <cstdio>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace {

using namespace plix::virtualinput;

// A keyboard must come with a keymap; this one has a single key, which is never pressed.
constexpr char kKeymapText[] = "xkb_keymap {\n"
                               "xkb_keycodes \"plix\" { minimum = 8; maximum = 255; <K1> = 9; };\n"
                               "xkb_types \"plix\" { include \"complete\" };\n"
                               "xkb_compat \"plix\" { include \"complete\" };\n"
                               "xkb_symbols \"plix\" { key <K1> { [ a ] }; };\n"
                               "};\n";

} // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "no Wayland display\n");
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.seat || !globals.pointerManager || !globals.keyboardManager) {
        std::fprintf(stderr,
                     "the compositor offers no seat, or no virtual pointers and keyboards\n");
        return 1;
    }
    wl_proxy* pointer = wl_proxy_marshal_flags(globals.pointerManager, kCreateVirtualPointer,
                                               &kPointerInterface, 1, 0, globals.seat, nullptr);
    wl_proxy* keyboard = wl_proxy_marshal_flags(globals.keyboardManager, kCreateVirtualKeyboard,
                                                &kKeyboardInterface, 1, 0, globals.seat, nullptr);
    const int keymap = memfd_create("plix-keymap", MFD_CLOEXEC);
    if (keymap < 0 || write(keymap, kKeymapText, sizeof kKeymapText) != sizeof kKeymapText) {
        std::perror("keymap");
        return 1;
    }
    wl_proxy_marshal_flags(keyboard, kKeymap, nullptr, 1, 0, kXkbKeymapFormat, keymap,
                           uint32_t(sizeof kKeymapText));
    wl_display_roundtrip(display);
    std::printf("ready\n");
    std::fflush(stdout);

    char buffer[64];
    while (read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
    }

    wl_proxy_marshal_flags(keyboard, kKeyboardDestroy, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
    wl_proxy_destroy(globals.keyboardManager);
    close(keymap);
    wl_proxy_marshal_flags(pointer, kPointerDestroy, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
    wl_proxy_marshal_flags(globals.pointerManager, kManagerDestroy, nullptr, 1,
                           WL_MARSHAL_FLAG_DESTROY);
    wl_seat_destroy(globals.seat);
    wl_registry_destroy(registry);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
