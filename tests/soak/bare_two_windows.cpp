// A bare Qt program with nothing of the project's: a main window and a second top-level window,
// which a click on the main window shows. close_after_destroy drives it, to tell the faults of
// Qt's own xcb platform from the program's.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace {

class MainWindow : public QWidget {
public:
    explicit MainWindow(QWidget* second)
        : second_(second) {
        setWindowTitle(QStringLiteral("Bare main"));
        resize(400, 300);
    }

protected:
    void mousePressEvent(QMouseEvent*) override {
        second_->show();
        second_->raise();
    }

private:
    QWidget* second_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget second;
    second.setWindowTitle(QStringLiteral("Bare second"));
    second.resize(200, 150);
    second.move(450, 50);
    MainWindow main(&second);
    main.move(20, 20);
    main.show();
    return app.exec();
}
