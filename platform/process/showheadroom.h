#pragma once

namespace plix {

// Users saw: under an address-space limit just too small for the program (`ulimit -v 100000`
//   with Qt 6.8 on Debian 13, a debug build), it mostly crashed with a segmentation fault as its
//   first window was shown, in a store of libc's called straight from
//   QXcbWindow::setWindowIcon, rather than ending with its line: Qt's platform plugins are built
//   without exceptions, where a refused allocation goes unchecked (Q_CHECK_PTR does nothing in
//   a release build), and the plugin fills the icon's data into memory it did not get.
// Upstream: none; Qt's modules built without exceptions leave refused allocations unchecked.
// Gate: an address-space limit in force (RLIMIT_AS), as each window is about to be shown.
// Delete when: Qt's platform plugins end a process cleanly on a refused allocation.
//
// There a window is shown only where at least kRoomKiB of the limit are left, well above what
// showing one takes (its platform window, icon and first backing store; docs/performance.md).
// Where less is left, the program ends with its line about refused memory and status 1, as it
// does when an allocation it can see is refused.
class ShowHeadroom {
public:
    static constexpr long kRoomKiB = 2048;

    // Before a window's first show: ends the program where the address space left cannot hold
    // it; elsewhere it does nothing.
    static void Ensure();
    // What the limit leaves of the address space, in KiB; -1 where there is no limit.
    static long LeftKiB();
};

} // namespace plix
