#pragma once

namespace plix {

// Qt paints large fills and scales images on a pool of threads and waits for them. Where the
// system refuses a thread (an address-space limit, `ulimit -v`, is the common cause), Qt says
// "QThread::start: Thread creation error" and then waits for ever for work that never starts:
// the window freezes, or never appears when the thread that reads the display's events is the
// one refused. This keeps Qt 6.4's pool at one thread and has later releases paint on the
// painting thread (either paints faster than many threads), makes threads cheaper where the
// address space is limited, so the program works under tighter limits, and ends it with one
// line and status 1 as soon as Qt is refused a thread all the same, the memory a window is
// drawn into (which would leave it blank), or any other memory (which would abort it).
class ThreadShortage {
public:
    // Run before the application object is made.
    static void Prepare();

    // The line printed for a refused thread, before the reason the system gave.
    static const char* Explanation();
};

} // namespace plix
