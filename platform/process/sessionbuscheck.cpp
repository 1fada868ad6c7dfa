#include "sessionbuscheck.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

namespace plix {

namespace {

// A D-Bus address value with its %XX escapes undone.
std::string Unescaped(std::string_view value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size()) {
            const std::string hex(value.substr(i + 1, 2));
            char* end = nullptr;
            const long byte = std::strtol(hex.c_str(), &end, 16);
            if (end == hex.c_str() + 2) {
                text += static_cast<char>(byte);
                i += 2;
                continue;
            }
        }
        text += value[i];
    }
    return text;
}

// The socket address of a unix: transport, or none for another transport.
std::optional<sockaddr_un> UnixSocket(std::string_view address, socklen_t& length) {
    constexpr std::string_view kUnix = "unix:";
    if (address.substr(0, kUnix.size()) != kUnix)
        return std::nullopt;
    address.remove_prefix(kUnix.size());
    sockaddr_un socket{};
    socket.sun_family = AF_UNIX;
    while (!address.empty()) {
        const std::size_t comma = address.find(',');
        const std::string_view pair = address.substr(0, comma);
        address = comma == std::string_view::npos ? std::string_view() : address.substr(comma + 1);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = pair.substr(0, equals);
        const std::string value = Unescaped(pair.substr(equals + 1));
        if (value.size() + 1 > sizeof(socket.sun_path))
            return std::nullopt;
        if (key == "path") {
            std::memcpy(socket.sun_path, value.data(), value.size());
            length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + value.size() + 1);
            return socket;
        }
        if (key == "abstract") {
            // An abstract name starts with a NUL and is as long as it is, with no end mark.
            std::memcpy(socket.sun_path + 1, value.data(), value.size());
            length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + value.size());
            return socket;
        }
    }
    return std::nullopt;
}

// Waits for the socket to be ready for the events asked, up to the deadline.
bool WaitFor(int fd, short events, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0)
            return false;
        pollfd wanted{fd, events, 0};
        const int ready = ::poll(&wanted, 1, static_cast<int>(left));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

} // namespace

SessionBusCheck::Verdict SessionBusCheck::Probe(const std::string& address, int timeoutMs) {
    socklen_t length = 0;
    const std::optional<sockaddr_un> target = UnixSocket(address, length);
    if (!target)
        return Verdict::Answers;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return Verdict::Answers;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    Verdict verdict = Verdict::Silent;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&*target), length) != 0) {
        // A listener whose queue is full takes no more connections, whoever holds it: it will
        // not answer libdbus either, which would wait for room.
        if (errno != EAGAIN)
            verdict = Verdict::Unreachable;
    } else {
        // The handshake's first step: a NUL, then an AUTH command. A bus answers OK or REJECTED
        // at once; either is an answer. Nothing is taken from the bus, which drops the
        // connection when this one closes.
        const std::string hello = std::string(1, '\0') + "AUTH EXTERNAL " + [] {
            std::string hex;
            for (const char c : std::to_string(::getuid())) {
                char two[3];
                std::snprintf(two, sizeof two, "%02x", static_cast<unsigned char>(c));
                hex += two;
            }
            return hex;
        }() + "\r\n";
        if (::send(fd, hello.data(), hello.size(), MSG_NOSIGNAL) ==
                static_cast<ssize_t>(hello.size()) &&
            WaitFor(fd, POLLIN, deadline)) {
            char reply[64];
            const ssize_t got = ::recv(fd, reply, sizeof reply, 0);
            // A peer that closes without a word is no bus, but libdbus gives up on it at once.
            verdict = got >= 0 ? Verdict::Answers : Verdict::Unreachable;
        }
    }
    ::close(fd);
    return verdict;
}

std::string SessionBusCheck::SessionAddress() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return address;
    // libdbus's own default when no address is given.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::string path = std::string(runtime) + "/bus";
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode))
            return "unix:path=" + path;
    }
    return {};
}

void SessionBusCheck::Run() {
    const std::string list = SessionAddress();
    std::string_view rest = list;
    while (!rest.empty()) {
        const std::size_t semicolon = rest.find(';');
        const std::string address(rest.substr(0, semicolon));
        rest =
            semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
        switch (Probe(address, kAnswerTimeoutMs)) {
        case Verdict::Answers:
            return;
        case Verdict::Unreachable:
            continue; // libdbus tries the next address, and fails at once after the last
        case Verdict::Silent:
            // An address of no known transport: libdbus and GLib refuse it without a wait.
            ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
            std::fprintf(stderr,
                         "plix-body: the session bus (%s) does not answer; going on without it, "
                         "so screen readers and other assistive tools cannot reach the program\n",
                         address.c_str());
            std::fflush(stderr);
            return;
        }
    }
}

} // namespace plix
