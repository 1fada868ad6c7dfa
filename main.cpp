#include "main_window/form1.h"
#include "platform/process/processend.h"
#include "platform/process/processstart.h"
#include "toolkit/program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    plix::ProcessStart start;
    QApplication app(argc, argv);
    start.applicationMade();
    QApplication::setApplicationName(QStringLiteral("plix-body"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.plixbody"));
    plix::ApplyProgramAppearance();

    plix::Form1 form1;
    form1.show();
    return plix::EndProcess(QApplication::exec());
}
