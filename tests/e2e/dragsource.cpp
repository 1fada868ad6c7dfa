// A Qt text field to drag text from, as a person drags from another program's field: its whole
// text is offered as a copy or a move, and a move removes it here, as QLineEdit does. It takes
// no drops itself, so that the only answer a drag gets is the target's. It prints what can be
// seen of it from outside: "text: ..." at start and after every change, "pointer in" when the
// pointer enters it, "pressed" when the left button goes down on it, "dragging" when a drag
// starts, "answer: N" when the drag's target gives
// another answer (a Qt::DropAction), and "dropped: N" with the drag's result.
#include <QApplication>
#include <QDrag>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>

#include <cstdio>

namespace {

void Say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

class SourceField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void enterEvent(QEnterEvent* event) override {
        Say(QStringLiteral("pointer in"));
        QLineEdit::enterEvent(event);
    }
    // As QLineEdit does: a drag starts once the pointer has moved far enough with the button
    // down, or once the button has been held down long enough. Some seats move the pointer of
    // a held button without telling the client until a drag is under way.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return;
        Say(QStringLiteral("pressed"));
        pressedAt_ = event->position().toPoint();
        QTimer::singleShot(QApplication::startDragTime(), this, [this] {
            if (!pressedAt_.isNull())
                startDrag();
        });
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!pressedAt_.isNull() && (event->position().toPoint() - pressedAt_).manhattanLength() >=
                                        QApplication::startDragDistance())
            startDrag();
    }
    void mouseReleaseEvent(QMouseEvent*) override { pressedAt_ = {}; }

private:
    void startDrag() {
        pressedAt_ = {};
        auto* drag = new QDrag(this);
        auto* offered = new QMimeData;
        offered->setText(text());
        drag->setMimeData(offered);
        QObject::connect(drag, &QDrag::actionChanged, [](Qt::DropAction action) {
            Say(QStringLiteral("answer: %1").arg(int(action)));
        });
        Say(QStringLiteral("dragging"));
        const Qt::DropAction result = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
        Say(QStringLiteral("dropped: %1").arg(int(result)));
        if (result == Qt::MoveAction)
            clear();
    }

    QPoint pressedAt_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SourceField field(argc > 1 ? QString::fromUtf8(argv[1]) : QStringLiteral("12"));
    field.setWindowTitle(QStringLiteral("drag source"));
    field.setAcceptDrops(false);
    field.setFixedSize(200, 40);
    QObject::connect(&field, &QLineEdit::textChanged,
                     [](const QString& text) { Say(QStringLiteral("text: ") + text); });
    field.show();
    Say(QStringLiteral("text: ") + field.text());
    return app.exec();
}
