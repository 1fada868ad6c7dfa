/*
 * Plays a pointer and a keyboard to a Wayland compositor through its virtual input protocols, so
 * that its clients get input as from real devices. connect has to succeed before anything else is
 * called: it binds the seat and the two managers, makes both devices and gives the keyboard its
 * keymap. Text and key names are reduced to chords, and chords to modifier and key requests.
 * Requests may wait in the client's buffer until sync makes a roundtrip, so a caller syncs before
 * it looks for their effect.
 */
#include "virtualseat.h"

#include "virtualinputprotocols.h"

#include <QHash>
#include <QStringList>

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace plix::test {

using namespace virtualinput;

namespace {

// The compositor compiles it from its own keyboard data, as it does a physical keyboard's.
constexpr char kKeymapText[] = "xkb_keymap {\n"
                               "xkb_keycodes { include \"evdev+aliases(qwerty)\" };\n"
                               "xkb_types { include \"complete\" };\n"
                               "xkb_compat { include \"complete\" };\n"
                               "xkb_symbols { include \"pc+us+inet(evdev)\" };\n"
                               "};\n";

// Bits 0 and 2 of xkb's modifier mask; ctrl and shift together make 5.
constexpr uint32_t kShift = 1, kControl = 4;

// Key names as xdotool spells them, to evdev codes, with whether Shift makes the character.
struct KeyCode {
    uint32_t code;
    bool shifted = false;
};
const QHash<QString, KeyCode>& KeyNames() {
    // Built once, at the first call, and shared from then on, so iterators from separate calls can
    // be compared.
    static const QHash<QString, KeyCode> names = [] {
        QHash<QString, KeyCode> table{
            {QStringLiteral("BackSpace"), {KEY_BACKSPACE}},
            {QStringLiteral("Delete"), {KEY_DELETE}},
            {QStringLiteral("Return"), {KEY_ENTER}},
            {QStringLiteral("Escape"), {KEY_ESC}},
            {QStringLiteral("Tab"), {KEY_TAB}},
            {QStringLiteral("Insert"), {KEY_INSERT}},
            {QStringLiteral("Up"), {KEY_UP}},
            {QStringLiteral("Down"), {KEY_DOWN}},
            {QStringLiteral("Left"), {KEY_LEFT}},
            {QStringLiteral("Right"), {KEY_RIGHT}},
            {QStringLiteral("Prior"), {KEY_PAGEUP}},
            {QStringLiteral("Next"), {KEY_PAGEDOWN}},
            {QStringLiteral("Home"), {KEY_HOME}},
            {QStringLiteral("End"), {KEY_END}},
            {QStringLiteral("space"), {KEY_SPACE}},
            {QStringLiteral("minus"), {KEY_MINUS}},
            {QStringLiteral("period"), {KEY_DOT}},
            {QStringLiteral("numbersign"), {KEY_3, true}},
        };
        // Listed one by one because evdev puts KEY_0 after KEY_9, so the codes cannot be counted
        // up from KEY_0.
        const uint32_t digits[] = {KEY_0, KEY_1, KEY_2, KEY_3, KEY_4,
                                   KEY_5, KEY_6, KEY_7, KEY_8, KEY_9};
        for (int d = 0; d < 10; ++d)
            table.insert(QString::number(d), {digits[d]});
        // The letters by their rows on the keyboard, which the codes follow.
        const std::pair<const char*, uint32_t> rows[] = {
            {"qwertyuiop", KEY_Q}, {"asdfghjkl", KEY_A}, {"zxcvbnm", KEY_Z}};
        // Codes run on along a row: "e" is the third letter of its row, so it gets KEY_Q + 2,
        // which is KEY_E. Only lower case is entered; type adds shift for capitals.
        for (const auto& [letters, first] : rows)
            for (uint32_t i = 0; letters[i]; ++i)
                table.insert(QString(QChar::fromLatin1(letters[i])), {first + i});
        return table;
    }();
    return names;
}

} // namespace

// Gives false at the first step that fails. What was obtained by then stays in the members, for
// the destructor to release.
bool VirtualSeat::connect(QSize output) {
    output_ = output;
    display_ = wl_display_connect(nullptr);
    if (!display_) {
        std::fprintf(stderr, "no Wayland display\n");
        return false;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display_);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    // The compositor announces its globals before it answers the roundtrip, so the struct is
    // filled when this returns.
    wl_display_roundtrip(display_);
    // The listener points at the local struct, so the registry must go before this function ends.
    wl_registry_destroy(registry);
    seat_ = globals.seat;
    pointerManager_ = globals.pointerManager;
    keyboardManager_ = globals.keyboardManager;
    if (!seat_ || !pointerManager_ || !keyboardManager_) {
        std::fprintf(stderr, "the compositor offers no seat, or no virtual pointers and "
                             "keyboards\n");
        return false;
    }
    // The null at the end holds the place of the new object's id, which libwayland fills in.
    pointer_ = wl_proxy_marshal_flags(pointerManager_, kCreateVirtualPointer, &kPointerInterface, 1,
                                      0, seat_, nullptr);
    keyboard_ = wl_proxy_marshal_flags(keyboardManager_, kCreateVirtualKeyboard,
                                       &kKeyboardInterface, 1, 0, seat_, nullptr);
    const int keymap = memfd_create("plix-keymap", MFD_CLOEXEC);
    // sizeof counts the closing null byte, and the size sent with the keymap request below counts
    // it too.
    if (keymap < 0 || write(keymap, kKeymapText, sizeof kKeymapText) != sizeof kKeymapText) {
        std::perror("keymap");
        return false;
    }
    // The protocol wants a keymap before the first key or modifiers request.
    wl_proxy_marshal_flags(keyboard_, kKeymap, nullptr, 1, 0, kXkbKeymapFormat, keymap,
                           uint32_t(sizeof kKeymapText));
    // Requests bring no result of their own; if the compositor refused one, the error shows here
    // as a negative return.
    const bool ready = wl_display_roundtrip(display_) >= 0;
    close(keymap);
    return ready;
}

// Devices go before the managers that made them, and the seat last.
VirtualSeat::~VirtualSeat() {
    if (!display_)
        return;
    if (keyboard_)
        wl_proxy_marshal_flags(keyboard_, kKeyboardDestroy, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
    if (pointer_)
        wl_proxy_marshal_flags(pointer_, kPointerDestroy, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
    // The keyboard manager's interface has no destroy request, so only the client's side is freed.
    if (keyboardManager_)
        wl_proxy_destroy(keyboardManager_);
    if (pointerManager_)
        wl_proxy_marshal_flags(pointerManager_, kManagerDestroy, nullptr, 1,
                               WL_MARSHAL_FLAG_DESTROY);
    if (seat_)
        wl_seat_destroy(seat_);
    // Disconnecting does not send what is still buffered; the roundtrip gets the destroy requests
    // to the compositor first.
    wl_display_roundtrip(display_);
    wl_display_disconnect(display_);
}

// Milliseconds in 32 bits, as the protocols take them: 5 s and 250000000 ns give 5250. The count
// wraps after about 49 days, so only differences mean anything.
uint32_t VirtualSeat::Time() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return uint32_t(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

void VirtualSeat::moveTo(QPoint onOutput) {
    // The position goes out together with the size it is measured against: x 960 of a width of
    // 1920 is the middle of the output. The size is the one given to connect.
    wl_proxy_marshal_flags(pointer_, kMotionAbsolute, nullptr, 1, 0, Time(), uint32_t(onOutput.x()),
                           uint32_t(onOutput.y()), uint32_t(output_.width()),
                           uint32_t(output_.height()));
    // The frame closes a group of pointer events that belong together; each move and each button
    // change is a group of its own.
    wl_proxy_marshal_flags(pointer_, kFrame, nullptr, 1, 0);
}

void VirtualSeat::button(uint32_t button, bool pressed) {
    wl_proxy_marshal_flags(pointer_, kButton, nullptr, 1, 0, Time(), button, uint32_t(pressed));
    wl_proxy_marshal_flags(pointer_, kFrame, nullptr, 1, 0);
}

void VirtualSeat::key(uint32_t key, bool pressed) {
    wl_proxy_marshal_flags(keyboard_, kKey, nullptr, 1, 0, Time(), key, uint32_t(pressed));
}

void VirtualSeat::setModifiers(uint32_t mask) {
    // The mask stands for modifiers held down; the zeros are the latched and locked ones and the
    // layout group. Each call replaces the whole state, so a mask of 0 lets go of all of them.
    wl_proxy_marshal_flags(keyboard_, kModifiers, nullptr, 1, 0, mask, 0u, 0u, 0u);
}

// The last part is the key and those before it are modifiers: "ctrl+v" sets mask 4, presses and
// releases KEY_V, then sets mask 0. Modifiers are sent as state, without a key press of their own.
// An unknown key or modifier gives false before anything is sent.
bool VirtualSeat::chord(const QString& chord) {
    QStringList parts = chord.split(u'+');
    const auto found = KeyNames().constFind(parts.takeLast());
    if (found == KeyNames().constEnd())
        return false;
    uint32_t mask = found->shifted ? kShift : 0;
    for (const QString& modifier : parts) {
        if (modifier == u"ctrl")
            mask |= kControl;
        else if (modifier == u"shift")
            mask |= kShift;
        else
            return false;
    }
    if (mask)
        setModifiers(mask);
    key(found->code, true);
    key(found->code, false);
    if (mask)
        setModifiers(0);
    return true;
}

// Stops at the first chord that is not known; those before it have already been sent. An empty
// string sends nothing and gives true.
bool VirtualSeat::keys(const QString& chords) {
    for (const QString& one : chords.split(u' ', Qt::SkipEmptyParts))
        if (!chord(one))
            return false;
    return true;
}

bool VirtualSeat::type(const QString& text) {
    for (const QChar c : text) {
        // "P" becomes "shift+p", while "#" needs no prefix as its table entry is already shifted.
        // A character outside the table, such as "_", ends the typing with false, after the ones
        // before it have gone out.
        const QString name = c == u'#'   ? QStringLiteral("numbersign")
                             : c == u' ' ? QStringLiteral("space")
                             : c == u'-' ? QStringLiteral("minus")
                             : c == u'.' ? QStringLiteral("period")
                                         : QString(c.toLower());
        if (!chord(c.isUpper() ? QStringLiteral("shift+") + name : name))
            return false;
    }
    return true;
}

// On true the compositor has handled all the requests made so far; the program that gets the input
// may not have acted on it yet.
bool VirtualSeat::sync() {
    return wl_display_roundtrip(display_) >= 0;
}

} // namespace plix::test
