// A Qt text field to drag text from, as a person drags from another program's field: its whole
// text is selected, a drag offers it as a copy or a move, and a move removes it here, as
// QLineEdit does. Prints "text: ..." at start and after every change.
#include <QApplication>
#include <QLineEdit>

#include <cstdio>

namespace {

void Say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLineEdit field(argc > 1 ? QString::fromUtf8(argv[1]) : QStringLiteral("12"));
    field.setWindowTitle(QStringLiteral("drag source"));
    field.setDragEnabled(true);
    field.setFixedSize(200, 40);
    field.selectAll();
    QObject::connect(&field, &QLineEdit::textChanged,
                     [](const QString& text) { Say(QStringLiteral("text: ") + text); });
    // The field keeps its selection for the next drag.
    QObject::connect(&field, &QLineEdit::selectionChanged, &field, [&field] {
        if (!field.hasSelectedText())
            field.selectAll();
    });
    field.show();
    Say(QStringLiteral("text: ") + field.text());
    return app.exec();
}
