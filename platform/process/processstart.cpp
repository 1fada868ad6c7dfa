#include "processstart.h"

#include "platform/fonts/drawnfaces.h"
#include "platform/wayland/clipboardmimedata.h"
#include "platform/wayland/compositortitlebars.h"
#include "platform/wayland/focusactivation.h"
#include "platform/wayland/titlebarface.h"
#include "sessionbuscheck.h"
#include "threadshortage.h"

namespace plix {

ProcessStart::ProcessStart() {
    // The session bus first: Qt's accessibility bridge would hang on a silent one.
    SessionBusCheck::Run();
    ThreadShortage::Prepare();
    CompositorTitleBars::Prepare();
    DrawnFaces::Apply(TitleBarFace::ExpectedFamilies());
    guard_.emplace();
}

void ProcessStart::applicationMade() {
    guard_->release();
    FocusActivation::StopRequestsOnFocusChange();
    ClipboardMimeData::FreeWhenReplaced();
    TitleBarFace::LetThrough();
}

} // namespace plix
