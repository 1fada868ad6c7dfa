#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>

struct wl_display;
struct wl_proxy;
struct wl_seat;

namespace plix::test {

// A pointer and a keyboard a compositor's seat takes as its own (the virtual-pointer and
// virtual-keyboard protocols), as a person's mouse and keyboard are always there: one device each
// for as long as this object lives, with the keymap a US keyboard has, so that the program under
// test is sent one keymap only, as on a desktop. The soaks drive them from their own process;
// the end-to-end suites' helper (plix-virtual-input) only holds them, and the compositor moves
// the pointer itself.
class VirtualSeat {
public:
    VirtualSeat() = default;
    ~VirtualSeat();
    VirtualSeat(const VirtualSeat&) = delete;
    VirtualSeat& operator=(const VirtualSeat&) = delete;

    // Connects to the compositor WAYLAND_DISPLAY names, whose output is OUTPUT logical pixels
    // (moveTo() needs it, nothing else); false, with why on stderr, where it offers no seat or no
    // virtual devices.
    bool connect(QSize output = {});

    // The pointer to a place on the output, in logical pixels.
    void moveTo(QPoint onOutput);
    // BUTTON is an evdev button code (BTN_LEFT).
    void button(uint32_t button, bool pressed);
    // KEY is an evdev key code; the modifiers (xkb's masks: 1 Shift, 4 Control) stay held until
    // set again.
    void key(uint32_t key, bool pressed);
    void setModifiers(uint32_t mask);
    // Keys in xdotool's names, chords separated by blanks: "ctrl+shift+z", "Home", "7". False
    // for a name it does not know.
    bool keys(const QString& chords);
    // Text typed a character at a time: digits, letters, '#', ' ', '-', '.'.
    bool type(const QString& text);

    // Waits until the compositor has taken everything sent so far; false once the connection
    // is gone.
    bool sync();

private:
    bool chord(const QString& chord);
    static uint32_t Time();

    wl_display* display_ = nullptr;
    wl_seat* seat_ = nullptr;
    wl_proxy* pointerManager_ = nullptr;
    wl_proxy* keyboardManager_ = nullptr;
    wl_proxy* pointer_ = nullptr;
    wl_proxy* keyboard_ = nullptr;
    QSize output_;
};

} // namespace plix::test
