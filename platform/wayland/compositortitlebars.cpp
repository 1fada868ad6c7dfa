#include "compositortitlebars.h"

#include <QLibraryInfo>
#include <QVersionNumber>
#include <QtGlobal>

#include <wayland-client-core.h>
#include <wayland-client-protocol.h>

#include <algorithm>
#include <chrono>
#include <dlfcn.h>
#include <poll.h>
#include <string>
#include <vector>

namespace plix {

namespace {

// libwayland-client, loaded only when the program asks a compositor, so that a start on X11 (or
// on Qt 6.8, which needs none of this) maps neither it nor libffi. The requests the protocol
// header writes as inline functions are spelled out with the library's proxy calls.
class WaylandClient {
public:
    WaylandClient()
        : library_(dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL)) {
        if (!library_)
            return;
        ok_ =
            Resolve(connect, "wl_display_connect") &&
            Resolve(disconnect, "wl_display_disconnect") &&
            Resolve(prepareRead, "wl_display_prepare_read") &&
            Resolve(dispatchPending, "wl_display_dispatch_pending") &&
            Resolve(cancelRead, "wl_display_cancel_read") && Resolve(flush, "wl_display_flush") &&
            Resolve(getFd, "wl_display_get_fd") && Resolve(readEvents, "wl_display_read_events") &&
            Resolve(marshalFlags, "wl_proxy_marshal_flags") &&
            Resolve(getVersion, "wl_proxy_get_version") &&
            Resolve(addListener, "wl_proxy_add_listener") && Resolve(destroy, "wl_proxy_destroy") &&
            Resolve(registryInterface, "wl_registry_interface") &&
            Resolve(callbackInterface, "wl_callback_interface");
    }
    ~WaylandClient() {
        if (library_ && !keepLoaded_)
            dlclose(library_);
    }
    WaylandClient(const WaylandClient&) = delete;
    WaylandClient& operator=(const WaylandClient&) = delete;

    bool ok() const { return ok_; }
    // Once a compositor answered, Qt's Wayland plugin is about to load the library again.
    void keepLoaded() { keepLoaded_ = true; }

    // wl_display_get_registry() and wl_display_sync().
    wl_proxy* newProxy(wl_display* display, uint32_t opcode, const wl_interface* interface) const {
        auto* proxy = reinterpret_cast<wl_proxy*>(display);
        return marshalFlags(proxy, opcode, interface, getVersion(proxy), 0, nullptr);
    }

    decltype(&wl_display_connect) connect = nullptr;
    decltype(&wl_display_disconnect) disconnect = nullptr;
    decltype(&wl_display_prepare_read) prepareRead = nullptr;
    decltype(&wl_display_dispatch_pending) dispatchPending = nullptr;
    decltype(&wl_display_cancel_read) cancelRead = nullptr;
    decltype(&wl_display_flush) flush = nullptr;
    decltype(&wl_display_get_fd) getFd = nullptr;
    decltype(&wl_display_read_events) readEvents = nullptr;
    decltype(&wl_proxy_marshal_flags) marshalFlags = nullptr;
    decltype(&wl_proxy_get_version) getVersion = nullptr;
    decltype(&wl_proxy_add_listener) addListener = nullptr;
    decltype(&wl_proxy_destroy) destroy = nullptr;
    const wl_interface* registryInterface = nullptr;
    const wl_interface* callbackInterface = nullptr;

private:
    template <typename T> bool Resolve(T& to, const char* name) {
        to = reinterpret_cast<T>(dlsym(library_, name));
        return to != nullptr;
    }

    void* library_;
    bool ok_ = false;
    bool keepLoaded_ = false;
};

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
bool DispatchUntil(const WaylandClient& wl, wl_display* display, const bool& done,
                   std::chrono::steady_clock::time_point deadline) {
    while (!done) {
        while (wl.prepareRead(display) != 0)
            if (wl.dispatchPending(display) < 0)
                return false;
        if (done) {
            wl.cancelRead(display);
            break;
        }
        wl.flush(display);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{wl.getFd(display), POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, int(left.count())) <= 0) {
            wl.cancelRead(display);
            return false;
        }
        if (wl.readEvents(display) < 0 || wl.dispatchPending(display) < 0)
            return false;
    }
    return true;
}

constexpr std::chrono::milliseconds kAnswerTimeout(1000);

// The names of the globals the Wayland display WAYLAND_DISPLAY names (as libwayland reads it)
// offers; empty where it cannot be reached or does not answer in time.
std::vector<std::string> DisplayGlobals() {
    std::vector<std::string> globals;
    WaylandClient wl;
    if (!wl.ok())
        return globals;
    wl_display* display = wl.connect(nullptr);
    if (!display)
        return globals;
    wl.keepLoaded();
    const auto deadline = std::chrono::steady_clock::now() + kAnswerTimeout;
    wl_proxy* registry = wl.newProxy(display, WL_DISPLAY_GET_REGISTRY, wl.registryInterface);
    wl.addListener(
        registry,
        reinterpret_cast<void (**)()>(const_cast<wl_registry_listener*>(&kRegistryListener)),
        &globals);
    bool synced = false;
    wl_proxy* sync = wl.newProxy(display, WL_DISPLAY_SYNC, wl.callbackInterface);
    wl.addListener(sync,
                   reinterpret_cast<void (**)()>(const_cast<wl_callback_listener*>(&kSyncListener)),
                   &synced);
    if (!DispatchUntil(wl, display, synced, deadline))
        globals.clear();
    wl.destroy(sync);
    wl.destroy(registry);
    wl.disconnect(display);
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
