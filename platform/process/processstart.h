#pragma once

#include "platformstartguard.h"

#include <optional>

namespace plix {

// Everything the process and the display server need before the application object is made:
// a session bus that answers or is left alone, painting that needs no spare threads, Qt's
// Wayland title bars asked for only where the compositor draws none, fontconfig limited to the
// faces the windows draw with. Then it watches the making of the application object, so that a
// start with no usable display ends with one line rather than a core dump, and undoes what the
// platform plugin set up that would pile memory up.
class ProcessStart {
public:
    // Run first thing in main(), before the application object is made.
    ProcessStart();
    ProcessStart(const ProcessStart&) = delete;
    ProcessStart& operator=(const ProcessStart&) = delete;

    // The application object is made: Qt's messages go their usual way again; the platform
    // plugin asks the compositor for nothing at each change of focus, and what the clipboard held
    // is freed once it is replaced, where Qt would keep both.
    void applicationMade();

private:
    std::optional<PlatformStartGuard> guard_;
};

} // namespace plix
