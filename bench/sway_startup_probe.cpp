// Starts a program as a native Wayland client of a running sway and reports how long it took
// from exec until sway mapped its first window, which it does on the first frame the client
// commits, and the program's resident memory at that moment.
//   sway_startup_probe IPC_SOCKET PROGRAM [ARGUMENT...]   prints "<milliseconds> <resident KiB>"
// Qt draws a window whole before it commits its first frame, so this is the first full paint.
// The probe speaks sway's IPC itself, so it shares nothing with the program.
#include "tests/support/processfigures.h"

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr char kMagic[] = {'i', '3', '-', 'i', 'p', 'c'};
constexpr uint32_t kSubscribe = 2;

bool Send(int fd, uint32_t type, const std::string& payload) {
    std::string message(kMagic, sizeof kMagic);
    const auto length = uint32_t(payload.size());
    message.append(reinterpret_cast<const char*>(&length), 4);
    message.append(reinterpret_cast<const char*>(&type), 4);
    message += payload;
    return write(fd, message.data(), message.size()) == ssize_t(message.size());
}

bool ReadExactly(int fd, char* into, size_t size, double deadline) {
    size_t got = 0;
    while (got < size) {
        pollfd ready{fd, POLLIN, 0};
        const int left = int(deadline - Now());
        if (left <= 0 || poll(&ready, 1, left) <= 0)
            return false;
        const ssize_t n = read(fd, into + got, size - got);
        if (n <= 0)
            return false;
        got += size_t(n);
    }
    return true;
}

// One message's payload, or false when none came before DEADLINE.
bool Receive(int fd, std::string& payload, double deadline) {
    char header[14];
    if (!ReadExactly(fd, header, sizeof header, deadline))
        return false;
    uint32_t length = 0;
    std::memcpy(&length, header + 6, 4);
    payload.assign(length, '\0');
    return ReadExactly(fd, payload.data(), length, deadline);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s IPC_SOCKET PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const int ipc = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", argv[1]);
    if (connect(ipc, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        std::perror("connecting to sway");
        return 2;
    }
    std::string reply;
    if (!Send(ipc, kSubscribe, "[\"window\"]") || !Receive(ipc, reply, Now() + 5000) ||
        reply.find("true") == std::string::npos) {
        std::fprintf(stderr, "sway refused the subscription\n");
        return 2;
    }
    const double start = Now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    const std::string ownWindow = "\"pid\": " + std::to_string(pid) + ",";
    double mappedAt = -1;
    long rss = -1;
    std::string event;
    while (Receive(ipc, event, start + 20000)) {
        if (event.find("\"change\": \"new\"") != std::string::npos &&
            event.find(ownWindow) != std::string::npos) {
            mappedAt = Now();
            rss = ResidentKiB(pid);
            break;
        }
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    close(ipc);
    if (mappedAt < 0) {
        std::fprintf(stderr, "%s: sway mapped no window of it\n", argv[2]);
        return 1;
    }
    std::printf("%.1f %ld\n", mappedAt - start, rss);
    return 0;
}
