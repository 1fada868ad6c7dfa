#include "compositortitlebars.h"
#include "drawnfaces.h"
#include "form1.h"
#include "platformstartguard.h"
#include "program.h"
#include "sessionbuscheck.h"
#include "teardownlimit.h"
#include "threadshortage.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    plix::SessionBusCheck::Run();
    plix::ThreadShortage::Prepare();
    plix::CompositorTitleBars::Prepare();
    plix::DrawnFaces::Apply();
    plix::PlatformStartGuard guard;
    QApplication app(argc, argv);
    guard.release();
    QApplication::setApplicationName(QStringLiteral("plix-body"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.plixbody"));
    plix::ApplyProgramAppearance();

    plix::Form1 form1;
    form1.show();
    const int status = QApplication::exec();
    plix::TeardownLimit::Arm(status);
    return status;
}
