#pragma once
// What the benchmarks and the soaks read of the clock and of the programs they run, themselves
// included.

#include <ctime>
#include <fstream>
#include <malloc.h>
#include <string>
#include <sys/types.h>
#include <unistd.h>

// Milliseconds on the monotonic clock.
inline double Now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// A figure of the process's /proc status in KiB ("VmRSS", "RssAnon"), or -1 when it cannot be
// read.
inline long StatusKiB(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ':', 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    return -1;
}

// The process's resident memory, or -1 when it cannot be read.
inline long ResidentKiB(pid_t pid) {
    return StatusKiB(pid, "VmRSS");
}

// This process's resident memory, in MiB.
inline double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The heap this process has in use, in MiB.
inline double HeapMiB() {
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}
