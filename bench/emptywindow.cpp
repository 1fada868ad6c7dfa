// An empty Qt window of the main window's size: the floor under any Qt program's start-up.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty window"));
    window.setGeometry(111, 155, 601, 274);
    window.show();
    return QApplication::exec();
}
