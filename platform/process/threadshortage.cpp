#include "threadshortage.h"

#include <QString>
#include <QThreadPool>
#include <QtGlobal>

#include <dlfcn.h>
#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

namespace plix {

namespace {

QtMessageHandler gPrevious = nullptr;

[[noreturn]] void SayAndExit(const QString& line) {
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    // Not exit(): the threads Qt waits for will never run, and nothing is to be saved.
    std::_Exit(1);
}

[[noreturn]] void ExplainAndExit(const QString& reason) {
    SayAndExit(QString::fromLatin1(ThreadShortage::Explanation()) + QStringLiteral(" (") + reason +
               u')');
}

// Qt's words when the memory a window is drawn into cannot be had: the window would stay blank
// for good, with the program running.
bool IsDrawingMemoryRefused(const QMessageLogContext& context, const QString& text) {
    return text.startsWith(QLatin1String("QImage: out of memory")) ||
           (qstrcmp(context.category, "qt.qpa.xcb") == 0 &&
            text.startsWith(QLatin1String("failed to mmap segment from X server"))) ||
           text.startsWith(QLatin1String("QPainter::begin: Paint device returned engine == 0"));
}

// GLib's own logging, as <glib.h> declares it since GLib 2.0; reached at run time, so the
// program needs GLib only where a library it loads (Qt's GTK theme, with GTK and dconf) does.
using GLogFunc = void (*)(const char* domain, int level, const char* message, void* data);
using GLogSetHandler = unsigned (*)(const char* domain, int levels, GLogFunc func, void* data);
using GLogDefaultHandler = void (*)(const char* domain, int level, const char* message, void* data);
constexpr int kGLogFlagRecursion = 1 << 0;
constexpr int kGLogFlagFatal = 1 << 1;
constexpr int kGLogLevelError = 1 << 2;

GLogDefaultHandler gGLibDefault = nullptr;

// GLib treats a thread it cannot make as an error, which aborts the process with a core dump.
// The message is GLib's own (gthread.c): "creating thread 'NAME': REASON".
void GLibErrorHandler(const char* domain, int level, const char* message, void* data) {
    const QString text = QString::fromUtf8(message ? message : "");
    if (text.startsWith(QLatin1String("creating thread")))
        ExplainAndExit(text.section(QLatin1String(": "), -1));
    if (gGLibDefault)
        gGLibDefault(domain, level, message, data);
}

void WatchGLibThreads() {
    auto setHandler = reinterpret_cast<GLogSetHandler>(::dlsym(RTLD_DEFAULT, "g_log_set_handler"));
    gGLibDefault =
        reinterpret_cast<GLogDefaultHandler>(::dlsym(RTLD_DEFAULT, "g_log_default_handler"));
    if (setHandler && gGLibDefault)
        setHandler("GLib", kGLogLevelError | kGLogFlagFatal | kGLogFlagRecursion, GLibErrorHandler,
                   nullptr);
}

void Handler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Qt's own wording, the same from 6.4 to 6.8 (qthread_unix.cpp, through qErrnoWarning(),
    // which reports it as critical); the reason follows it in brackets.
    if ((type == QtWarningMsg || type == QtCriticalMsg) &&
        text.startsWith(QLatin1String("QThread::start: Thread creation error"))) {
        ExplainAndExit(text.section(u'(', 1).chopped(1));
    }
    if (type != QtDebugMsg && type != QtInfoMsg && IsDrawingMemoryRefused(context, text))
        SayAndExit(QStringLiteral("plix-body: the system refused the memory the program draws "
                                  "its windows in, so it cannot go on; raise the address-space "
                                  "limit (ulimit -v) or free memory"));
    // Qt gives its default handler back as the previous one.
    if (gPrevious)
        gPrevious(type, context, text);
}

// Qt's containers and much of the standard library throw std::bad_alloc when an allocation is
// refused; nothing in Qt's event loop catches it, so it ends the program through
// std::terminate(), which aborts with a core dump. Any other exception is a fault of the
// program's own and still aborts.
std::terminate_handler gPreviousTerminate = nullptr;

[[noreturn]] void Terminate() {
    if (const std::exception_ptr thrown = std::current_exception()) {
        try {
            std::rethrow_exception(thrown);
        } catch (const std::bad_alloc&) {
            // Nothing more is allocated on the way out: no QString, a line of its own.
            std::fputs(ThreadShortage::MemoryExplanation(), stderr);
            std::fputc('\n', stderr);
            std::fflush(stderr);
            std::_Exit(1);
        } catch (...) {
            // Still being handled here, so the default handler names it as it would have.
            if (gPreviousTerminate)
                gPreviousTerminate();
            std::abort();
        }
    }
    if (gPreviousTerminate)
        gPreviousTerminate();
    std::abort();
}

bool AddressSpaceLimited() {
    rlimit limit{};
    return ::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

} // namespace

const char* ThreadShortage::MemoryExplanation() {
    return "plix-body: the system refused the memory the program needs, so it cannot go on; "
           "raise the address-space limit (ulimit -v) or free memory";
}

const char* ThreadShortage::Explanation() {
    return "plix-body: the system refused a thread the program needs, so it cannot go on; "
           "raise the address-space limit (ulimit -v) or free memory";
}

void ThreadShortage::Prepare() {
    gPrevious = qInstallMessageHandler(Handler);
    gPreviousTerminate = std::set_terminate(Terminate);
    WatchGLibThreads();
    // Qt splits every fill of more than 96 rows that is not of one opaque colour (a slider's
    // gradient groove and its line) and large image scaling over a pool of threads, and waits
    // for them. For fills of this size handing the rows over costs more than the fill (see
    // bench_slider_step), and the threads draw the same pixels the painting thread would. Qt 6.4
    // paints on the global pool, as many threads as there are cores: kept here at one, which
    // once made is kept, so painting asks for no other.
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(-1);
    // Later releases (Debian 13's 6.8) paint on a pool of their own, up to eight threads, that
    // no call reaches; Qt reads this variable, once, to paint on the painting thread instead
    // (qthreadpool.cpp, QThreadPoolPrivate::qtGuiInstance). Qt 6.4 does not read it. A choice
    // the user made is left alone.
    if (!qEnvironmentVariableIsSet("QT_NO_GUI_THREADPOOL"))
        qputenv("QT_NO_GUI_THREADPOOL", "1");
    if (!AddressSpaceLimited())
        return;
    // glibc gives every thread that allocates an arena of its own, which reserves a large share
    // of a limited address space; the program's threads allocate next to nothing, so one arena
    // serves all.
    ::mallopt(M_ARENA_MAX, 1);
}

} // namespace plix
