#pragma once

namespace plix {

// Qt's Wayland plugin can hang for good while the application object is destroyed: its
// display waits for its event thread to stop while that thread waits inside
// wl_display_read_events() for a read the main thread prepared and will never make (seen with
// Qt 6.4 under sway on a busy machine; the teardown code is unchanged in 6.8). The windows are
// all closed by then and the program keeps nothing, so once the event loop has ended, the
// process is ended with the loop's status if the teardown has not finished in a few seconds.
class TeardownLimit {
public:
    static constexpr int kLimitMs = 3000;

    // Run after the event loop returns, before the application object is destroyed; only on
    // Wayland, where the hang is.
    static void Arm(int exitStatus);
};

} // namespace plix
