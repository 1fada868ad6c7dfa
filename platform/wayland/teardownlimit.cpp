#include "teardownlimit.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <thread>

namespace plix {

void TeardownLimit::Arm(int exitStatus) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    try {
        std::thread([exitStatus] {
            std::this_thread::sleep_for(std::chrono::milliseconds(kLimitMs));
            std::fflush(nullptr);
            std::_Exit(exitStatus);
        }).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the teardown goes on unwatched, as it would anyway.
    }
}

} // namespace plix
