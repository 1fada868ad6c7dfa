#include "showheadroom.h"

#include "threadshortage.h"

#include <fcntl.h>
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
    // figure counts them. Read without allocating (no stdio stream, whose buffer is allocated):
    // there may be nothing to allocate with.
    const int statm = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (statm < 0)
        return -1;
    char text[64];
    const ssize_t size = ::read(statm, text, sizeof text - 1);
    ::close(statm);
    if (size <= 0)
        return -1;
    text[size] = '\0';
    char* end = nullptr;
    const unsigned long pages = std::strtoul(text, &end, 10);
    if (end == text)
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
