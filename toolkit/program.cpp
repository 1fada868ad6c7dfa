#include "program.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace plix {

void ApplyProgramAppearance() {
    // Fusion draws scroll bars with arrow buttons at both ends on every desktop, and the
    // layouts' fixed boxes were sized for it.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
}

void EndProgram() {
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

} // namespace plix
