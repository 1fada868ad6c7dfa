#pragma once

namespace plix {

// What the platform needs once the event loop has returned with STATUS, before the application
// object is destroyed; gives STATUS back, for main() to return.
int EndProcess(int status);

} // namespace plix
