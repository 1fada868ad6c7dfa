#include "threadshortage.h"

#include <QString>
#include <QThreadPool>
#include <QtGlobal>

#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace plix {

namespace {

QtMessageHandler gPrevious = nullptr;

void Handler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Qt's own wording, the same from 6.4 to 6.8 (qthread_unix.cpp, through qErrnoWarning(),
    // which reports it as critical); the reason follows it in brackets.
    if ((type == QtWarningMsg || type == QtCriticalMsg) &&
        text.startsWith(QLatin1String("QThread::start: Thread creation error"))) {
        const QString reason = text.section(u'(', 1).chopped(1);
        std::fprintf(stderr, "%s (%s)\n", ThreadShortage::Explanation(),
                     reason.toLocal8Bit().constData());
        std::fflush(stderr);
        // Not exit(): the threads Qt waits for will never run, and nothing is to be saved.
        std::_Exit(1);
    }
    if (gPrevious)
        gPrevious(type, context, text);
    else
        qt_message_output(type, context, text);
}

bool AddressSpaceLimited() {
    rlimit limit{};
    return ::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

} // namespace

const char* ThreadShortage::Explanation() {
    return "plix-body: the system refused a thread the program needs, so it cannot go on; "
           "raise the address-space limit (ulimit -v) or free memory";
}

void ThreadShortage::Prepare() {
    gPrevious = qInstallMessageHandler(Handler);
    if (!AddressSpaceLimited())
        return;
    // glibc gives every thread that allocates an arena of its own, which reserves 64 MiB of
    // address space; the program's threads allocate next to nothing, so one arena serves all.
    ::mallopt(M_ARENA_MAX, 1);
    // Qt 6.4 splits large fills and image scaling over the global pool, as many threads as
    // there are cores. One thread does the same work, and once made it is kept, so painting
    // asks for no other. Later releases (Debian 13's 6.8) paint on a pool of their own, which no
    // public call reaches; there the handler above ends the program if it is refused a thread.
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(-1);
}

} // namespace plix
