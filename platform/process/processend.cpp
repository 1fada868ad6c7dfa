#include "processend.h"

#include "platform/wayland/teardownlimit.h"

namespace plix {

int EndProcess(int status) {
    TeardownLimit::Arm(status);
    return status;
}

} // namespace plix
