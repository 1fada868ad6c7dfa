#include "main_window/form1.h"
#include "platform/process/processend.h"
#include "platform/process/processstart.h"
#include "toolkit/commandline.h"
#include "toolkit/program.h"
#include "toolkit/simulateoption.h"

#include <QApplication>

#include <cstdio>

namespace {

void NameProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("plix-body"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PLIX_VERSION));
}

} // namespace

int main(int argc, char* argv[]) {
    const plix::SimulateOption simulate(argc, argv);
    if (!simulate.isValid()) {
        std::fprintf(stderr, "%s\n", simulate.error().c_str());
        return 1;
    }
    // What prints and ends needs no display, so it gets no window system at all.
    if (plix::CommandLine::NeedsNoWindow(argc, argv)) {
        QCoreApplication app(argc, argv);
        NameProgram();
        return plix::CommandLine::Parse(QCoreApplication::arguments()).RunWithoutWindow();
    }

    plix::ProcessStart start;
    QApplication app(argc, argv);
    start.applicationMade();
    NameProgram();
    QApplication::setDesktopFileName(QStringLiteral("org.example.plixbody"));
    const plix::CommandLine line = plix::CommandLine::Parse(QApplication::arguments());
    if (line.run() != plix::CommandLine::Run::Window)
        return line.RunWithoutWindow();
    plix::ApplyProgramAppearance();

    plix::Form1 form1;
    form1.SimulateVision(simulate.deficiency());
    form1.show();
    if (!line.page().isEmpty())
        form1.OpenPageAtStart(line.page());
    return plix::EndProcess(QApplication::exec());
}
