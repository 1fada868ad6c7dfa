#include "form1.h"
#include "program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("plix-body"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.PlixBody"));
    plix::ApplyProgramAppearance();

    plix::Form1 form1;
    form1.show();
    return QApplication::exec();
}
