#pragma once

#include <string>

namespace plix {

// libdbus waits without a time limit for a session bus that accepts a connection and never
// answers (a hung dbus-daemon, or a stale socket that some other process holds open), and Qt's
// accessibility bridge connects to it from the main thread while the first window is being
// made: the program would never show a window. Before anything connects, this asks the bus
// for the first step of its handshake, which a working bus answers at once, and when no answer
// comes in time it points the program's D-Bus users at an address that fails at once and says
// so in one line on stderr. A bus that answers, a missing socket or one that refuses the
// connection are left as they are.
class SessionBusCheck {
public:
    static constexpr int kAnswerTimeoutMs = 1500;

    // Run before the application object is made.
    static void Run();

    enum class Verdict { Answers, Silent, Unreachable };
    // What one address of a D-Bus address list does; addresses other than unix: paths and
    // abstract sockets are taken to answer.
    static Verdict Probe(const std::string& address, int timeoutMs);
    // The address libdbus would use: DBUS_SESSION_BUS_ADDRESS, or else the user's runtime
    // folder's bus socket where there is one.
    static std::string SessionAddress();
};

} // namespace plix
