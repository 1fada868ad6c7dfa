#include "compositortitlebars.h"

#include <QLibraryInfo>
#include <QVersionNumber>
#include <QtGlobal>

#include <wayland-client.h>

#include <algorithm>
#include <chrono>
#include <poll.h>
#include <string>
#include <vector>

namespace plix {

namespace {

void AddGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    static_cast<std::vector<std::string>*>(data)->emplace_back(interface);
}
void RemoveGlobal(void*, wl_registry*, uint32_t) {}
constexpr wl_registry_listener kRegistryListener = {&AddGlobal, &RemoveGlobal};

void Done(void* data, wl_callback*, uint32_t) {
    *static_cast<bool*>(data) = true;
}
constexpr wl_callback_listener kSyncListener = {&Done};

// Dispatches until DONE is set, never waiting past DEADLINE: a compositor that accepted the
// connection but does not answer must not keep the program from starting.
bool DispatchUntil(wl_display* display, const bool& done,
                   std::chrono::steady_clock::time_point deadline) {
    while (!done) {
        while (wl_display_prepare_read(display) != 0)
            if (wl_display_dispatch_pending(display) < 0)
                return false;
        if (done) {
            wl_display_cancel_read(display);
            break;
        }
        wl_display_flush(display);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{wl_display_get_fd(display), POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, int(left.count())) <= 0) {
            wl_display_cancel_read(display);
            return false;
        }
        if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0)
            return false;
    }
    return true;
}

constexpr std::chrono::milliseconds kAnswerTimeout(1000);

// The names of the globals the Wayland display WAYLAND_DISPLAY names (as libwayland reads it)
// offers; empty where it cannot be reached or does not answer in time.
std::vector<std::string> DisplayGlobals() {
    std::vector<std::string> globals;
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return globals;
    const auto deadline = std::chrono::steady_clock::now() + kAnswerTimeout;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    bool synced = false;
    wl_callback* sync = wl_display_sync(display);
    wl_callback_add_listener(sync, &kSyncListener, &synced);
    if (!DispatchUntil(display, synced, deadline))
        globals.clear();
    wl_callback_destroy(sync);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return globals;
}

} // namespace

void CompositorTitleBars::Prepare() {
    if (QLibraryInfo::version() >= QVersionNumber(6, 8, 0))
        return;
    // The user's own choice, through Qt's variables, stands.
    for (const char* variable :
         {"QT_WAYLAND_DISABLE_WINDOWDECORATION", "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION"})
        if (qEnvironmentVariableIsSet(variable))
            return;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.contains("wayland"))
        return;
    // Qt picks Wayland on its own only where a compositor is named; without one (an X11
    // session, a start over ssh -X) the library is not even loaded.
    if (!platform.contains("wayland") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return;
    const std::vector<std::string> globals = DisplayGlobals();
    if (std::find(globals.begin(), globals.end(), "zxdg_decoration_manager_v1") == globals.end())
        return;
    // Read by Qt's Wayland plugin alone, when it makes the first window.
    qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
}

} // namespace plix
