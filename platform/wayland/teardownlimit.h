#pragma once

namespace plix {

// Users saw: on Wayland the process sometimes never ended after its last window closed (seen
//   with Qt 6.4 under sway on a busy machine): while the application object is destroyed, the
//   display waits for its event thread to stop, and that thread waits inside
//   wl_display_read_events() for a read the main thread prepared and will never make.
// Upstream: no fix; the teardown code is unchanged in Qt 6.8.
// Gate: Wayland platforms only, after the event loop has returned.
// Delete when: qtwayland stops its event thread without waiting on a read it cannot finish.
//
// The windows are all closed by then and the program keeps nothing, so the process is ended
// with the loop's status if the teardown has not finished in a few seconds.
class TeardownLimit {
public:
    static constexpr int kLimitMs = 3000;

    // Run after the event loop returns, before the application object is destroyed; only on
    // Wayland, where the hang is.
    static void Arm(int exitStatus);
};

} // namespace plix
