#include "main_window/form1.h"
#include "platform/process/processend.h"
#include "platform/process/processstart.h"
#include "toolkit/program.h"
#include "toolkit/simulateoption.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    const plix::SimulateOption simulate(argc, argv);
    if (!simulate.isValid()) {
        std::fprintf(stderr, "%s\n", simulate.error().c_str());
        return 1;
    }
    plix::ProcessStart start;
    QApplication app(argc, argv);
    start.applicationMade();
    QApplication::setApplicationName(QStringLiteral("plix-body"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.plixbody"));
    plix::ApplyProgramAppearance();

    plix::Form1 form1;
    form1.SimulateVision(simulate.deficiency());
    form1.show();
    return plix::EndProcess(QApplication::exec());
}
