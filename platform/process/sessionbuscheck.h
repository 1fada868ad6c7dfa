#pragma once

#include <string>

namespace plix {

// Users saw: with a session bus that accepts a connection and never answers (a hung
//   dbus-daemon, a stale socket some other process holds open) no window ever appeared: Qt's
//   accessibility bridge connects from the main thread while the first window is made, and
//   libdbus waits for the answer without a time limit.
// Upstream: none will come; libdbus's blocking connect has no timeout by design and Qt calls it
//   on the main thread.
// Gate: every start where DBUS_SESSION_BUS_ADDRESS or the runtime folder's bus names a unix
//   socket; a bus that answers, a missing socket or one that refuses is left as it is.
// Delete when: Qt connects to the accessibility bus off the main thread or with a time limit.
//
// Before anything connects, this asks the bus for the first step of its handshake, which a
// working bus answers at once; when no answer comes in time it points the program's D-Bus users
// at an address that fails at once and says so in one line on stderr.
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
