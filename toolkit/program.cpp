#include "program.h"

#include "framesyncedclose.h"
#include "programfont.h"
#include "programstyle.h"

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
