#include "showheadroom.h"

#include "threadshortage.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace plix {

long ShowHeadroom::LeftKiB() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return -1;
    // The kernel holds the whole of the process's mappings against the limit, as statm's first
    // figure counts them. Read without allocating: there may be nothing to allocate with.
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    const bool read = statm && std::fscanf(statm, "%lu", &pages) == 1;
    if (statm)
        std::fclose(statm);
    if (!read)
        return -1;
    const unsigned long used = pages * static_cast<unsigned long>(::sysconf(_SC_PAGESIZE));
    return used >= limit.rlim_cur ? 0 : long((limit.rlim_cur - used) / 1024);
}

void ShowHeadroom::Ensure() {
    const long left = LeftKiB();
    if (left < 0 || left >= kRoomKiB)
        return;
    std::fputs(ThreadShortage::MemoryExplanation(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace plix
