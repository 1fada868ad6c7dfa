#pragma once
// The requests of the virtual-pointer (wlr) and virtual-keyboard protocols that a compositor's
// seat takes input from: they ship with no Debian package, so their interfaces are declared here.
// Only the requests VirtualSeat makes must be right, and the opcodes are the protocols'.

#include <wayland-client.h>

#include <cstdint>
#include <cstring>

namespace plix::virtualinput {

inline const wl_interface* kNoTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr};

inline const wl_message kPointerRequests[] = {
    {"motion", "uff", kNoTypes},   {"motion_absolute", "uuuuu", kNoTypes},
    {"button", "uuu", kNoTypes},   {"axis", "uuf", kNoTypes},
    {"frame", "", kNoTypes},       {"axis_source", "u", kNoTypes},
    {"axis_stop", "uu", kNoTypes}, {"axis_discrete", "uufi", kNoTypes},
    {"destroy", "", kNoTypes},
};
inline const wl_interface kPointerInterface = {"zwlr_virtual_pointer_v1", 1, 9,
                                               kPointerRequests,          0, nullptr};

inline const wl_interface* kCreateTypes[] = {&wl_seat_interface, &kPointerInterface};
inline const wl_message kManagerRequests[] = {
    {"create_virtual_pointer", "?on", kCreateTypes},
    {"destroy", "", kNoTypes},
};
inline const wl_interface kManagerInterface = {
    "zwlr_virtual_pointer_manager_v1", 1, 2, kManagerRequests, 0, nullptr};
inline const wl_message kKeyboardRequests[] = {
    {"keymap", "uhu", kNoTypes},
    {"key", "uuu", kNoTypes},
    {"modifiers", "uuuu", kNoTypes},
    {"destroy", "", kNoTypes},
};
inline const wl_interface kKeyboardInterface = {"zwp_virtual_keyboard_v1", 1, 4,
                                                kKeyboardRequests,         0, nullptr};
inline const wl_interface* kCreateKeyboardTypes[] = {&wl_seat_interface, &kKeyboardInterface};
inline const wl_message kKeyboardManagerRequests[] = {
    {"create_virtual_keyboard", "on", kCreateKeyboardTypes},
};
inline const wl_interface kKeyboardManagerInterface = {
    "zwp_virtual_keyboard_manager_v1", 1, 1, kKeyboardManagerRequests, 0, nullptr};

// Pointer requests.
constexpr uint32_t kMotionAbsolute = 1;
constexpr uint32_t kButton = 2;
constexpr uint32_t kFrame = 4;
constexpr uint32_t kPointerDestroy = 8;
// Pointer manager requests.
constexpr uint32_t kCreateVirtualPointer = 0;
constexpr uint32_t kManagerDestroy = 1;
// Keyboard requests.
constexpr uint32_t kKeymap = 0;
constexpr uint32_t kKey = 1;
constexpr uint32_t kModifiers = 2;
constexpr uint32_t kKeyboardDestroy = 3;
// Keyboard manager requests.
constexpr uint32_t kCreateVirtualKeyboard = 0;
constexpr uint32_t kXkbKeymapFormat = 1;

// What VirtualSeat binds of the compositor's globals: the seat and the two managers.
struct Globals {
    wl_seat* seat = nullptr;
    wl_proxy* pointerManager = nullptr;
    wl_proxy* keyboardManager = nullptr;
};

inline void Global(void* data, wl_registry* registry, uint32_t name, const char* interface,
                   uint32_t) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, kManagerInterface.name) == 0)
        globals->pointerManager =
            static_cast<wl_proxy*>(wl_registry_bind(registry, name, &kManagerInterface, 1));
    else if (std::strcmp(interface, kKeyboardManagerInterface.name) == 0)
        globals->keyboardManager =
            static_cast<wl_proxy*>(wl_registry_bind(registry, name, &kKeyboardManagerInterface, 1));
}
inline void GlobalRemoved(void*, wl_registry*, uint32_t) {}
inline const wl_registry_listener kRegistryListener = {Global, GlobalRemoved};

} // namespace plix::virtualinput
