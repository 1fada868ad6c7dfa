#pragma once

namespace plix {

// Users saw: under an address-space limit (`ulimit -v`) the window froze or never appeared: Qt
//   says "QThread::start: Thread creation error" and then waits for ever for pool work that
//   never starts; a refused allocation aborted the program with a core dump and no word.
// Upstream: no fix; Qt 6.4 to 6.8 wait for their painting and image threads unconditionally.
//   Qt 6.8 reads QT_NO_GUI_THREADPOOL and then paints on the painting thread.
// Gate: every start; Qt 6.4's global pool is kept at one thread, Qt 6.8 gets
//   QT_NO_GUI_THREADPOOL unless the user set it either way.
// Delete when: Qt reports a refused thread to its caller instead of waiting for it.
//
// It also makes threads cheaper where the address space is limited, so the program works under
// tighter limits, and ends it with one line and status 1 as soon as Qt is refused a thread all
// the same, the memory a window is drawn into (which would leave it blank), or any other memory.
class ThreadShortage {
public:
    // Run before the application object is made.
    static void Prepare();

    // The line printed for a refused thread, before the reason the system gave.
    static const char* Explanation();
    // The line printed for refused memory.
    static const char* MemoryExplanation();
};

} // namespace plix
