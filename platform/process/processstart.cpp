#include "processstart.h"

#include "clipboardmimedata.h"
#include "compositortitlebars.h"
#include "drawnfaces.h"
#include "focusactivation.h"
#include "sessionbuscheck.h"
#include "threadshortage.h"

namespace plix {

ProcessStart::ProcessStart() {
    // The session bus first: Qt's accessibility bridge would hang on a silent one.
    SessionBusCheck::Run();
    ThreadShortage::Prepare();
    CompositorTitleBars::Prepare();
    DrawnFaces::Apply();
    guard_.emplace();
}

void ProcessStart::applicationMade() {
    guard_->release();
    FocusActivation::StopRequestsOnFocusChange();
    ClipboardMimeData::FreeWhenReplaced();
}

} // namespace plix
