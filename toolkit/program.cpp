#include "program.h"

#include "platform/wayland/framesyncedclose.h"
#include "toolkit/appearance/programfont.h"
#include "toolkit/appearance/programstyle.h"

#include <QApplication>

namespace plix {

void ApplyProgramAppearance() {
    // Fusion draws scroll bars with arrow buttons at both ends on every desktop, and the
    // layouts' fixed boxes were sized for it.
    QApplication::setStyle(new ProgramStyle);
    // Every control sets its own font as well, since platform themes replace this one later.
    QApplication::setFont(ProgramFont(DefaultFontSpec()));
}

void EndProgram() {
    FrameSyncedClose::CloseAtOnceFromNowOn();
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

} // namespace plix
