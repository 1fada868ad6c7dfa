// Loaded into a program a soak drives from outside (LD_PRELOAD), so that the heap it has in
// use can be read beside its resident memory: PLIX_HEAP_PROBE names a folder holding two FIFOs
// the soak made, "ask" and "answer"; for each byte written to "ask" the probe writes one
// line to "answer": the bytes malloc has handed out and not had back, over all arenas and the
// blocks it maps on their own.
//
// The probe's thread never calls malloc, so it makes no arena of its own and the figure is the
// program's alone.
#include <fcntl.h>
#include <malloc.h>
#include <pthread.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

char gFolder[512];

void* Answer(void*) {
    char path[600];
    std::snprintf(path, sizeof path, "%s/ask", gFolder);
    const int ask = open(path, O_RDONLY | O_CLOEXEC);
    std::snprintf(path, sizeof path, "%s/answer", gFolder);
    const int answer = open(path, O_WRONLY | O_CLOEXEC);
    if (ask < 0 || answer < 0)
        return nullptr;
    char byte = 0;
    while (read(ask, &byte, 1) == 1) {
        const struct mallinfo2 heap = mallinfo2();
        char line[64];
        const int length = std::snprintf(line, sizeof line, "%zu\n", heap.uordblks + heap.hblkhd);
        if (write(answer, line, size_t(length)) != length)
            break;
    }
    return nullptr;
}

__attribute__((constructor)) void StartProbe() {
    const char* folder = std::getenv("PLIX_HEAP_PROBE");
    if (!folder || std::strlen(folder) >= sizeof gFolder)
        return;
    std::strcpy(gFolder, folder);
    // Only the program the soak started carries the probe, not what it starts in turn.
    unsetenv("LD_PRELOAD");
    unsetenv("PLIX_HEAP_PROBE");
    pthread_t thread;
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_create(&thread, &attributes, Answer, nullptr);
    pthread_attr_destroy(&attributes);
}

} // namespace
