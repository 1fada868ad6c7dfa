#pragma once
// What the start-up probes read of the clock and of the program they started.

#include <ctime>
#include <fstream>
#include <string>
#include <sys/types.h>

// Milliseconds on the monotonic clock.
inline double Now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// The process's resident memory, or -1 when it cannot be read.
inline long ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}
