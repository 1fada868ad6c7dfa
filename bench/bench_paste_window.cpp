// How long the main window is busy with an 8 MiB page pasted into a number field with Ctrl+V,
// or dragged over the field and dropped: each event's handling, the repaint it asks for carried
// through. The clipboard and the drag are the program's own, so no other program's transfer is
// timed; on the offscreen platform unless QT_QPA_PLATFORM says otherwise. The source uses only
// what the window has always had, so it builds against earlier versions of the program too.
// Each figure is the fastest of PLIX_ROUNDS rounds (9 unless given), in ms.
#include "main_window/form1.h"
#include "toolkit/program.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

namespace {

QString Page(bool bodyTagLast) {
    const QString body = QStringLiteral("<body bgcolor=\"#FFFFF0\" text=\"#333333\">\n");
    const QString item = QStringLiteral(
        "<div class=\"item\"><h2>Item 1234</h2><p>Lorem ipsum dolor sit amet, <a "
        "href=\"/items/1234?ref=list&amp;page=2\">consectetur</a> adipiscing elit.</p><img "
        "src=\"/img/1234.png\" alt=\"Item\"><table><tr><td>Price</td><td>12.50</td></tr></table>"
        "</div>\n");
    QString page = QStringLiteral("<!DOCTYPE html>\n<html><head><title>Catalogue</title></head>\n");
    if (!bodyTagLast)
        page += body;
    while (page.size() < (8 << 20))
        page += item;
    return page + (bodyTagLast ? body : QString()) + QStringLiteral("</body></html>\n");
}

double Fastest(int rounds, const std::function<void()>& prepare,
               const std::function<void()>& work) {
    double fastest = 1e300;
    for (int round = 0; round < rounds; ++round) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        QCoreApplication::processEvents();
        fastest = std::min(fastest, double(timer.nsecsElapsed()) / 1e6);
    }
    return fastest;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    plix::ApplyProgramAppearance();
    plix::Form1 form;
    form.show();
    QCoreApplication::processEvents();
    const int rounds = qEnvironmentVariableIntValue("PLIX_ROUNDS") > 0
                           ? qEnvironmentVariableIntValue("PLIX_ROUNDS")
                           : 9;
    auto* field = form.findChild<QLineEdit*>(QStringLiteral("GreenText2"));
    auto* other = form.findChild<QLineEdit*>(QStringLiteral("redText1"));
    const auto reset = [&] {
        // A drop of digits puts the field back, so each round loads the page's colors anew.
        other->setText(QStringLiteral("0"));
        field->setFocus();
        QCoreApplication::processEvents();
    };
    std::printf("The main window and an 8 MiB page (Qt %s, %s platform), fastest of %d, ms\n",
                qVersion(), qPrintable(QGuiApplication::platformName()), rounds);
    std::printf("%-28s %10s %12s %12s %10s\n", "page", "Ctrl+V", "drag enters", "drag moves",
                "drop");
    for (bool last : {false, true}) {
        const QString page = Page(last);
        QApplication::clipboard()->setText(page);
        const double paste = Fastest(rounds, reset, [&] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
            QApplication::sendEvent(field, &press);
        });
        QMimeData data;
        data.setText(page);
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        const QPoint at = field->rect().center();
        const double enter = Fastest(rounds, reset, [&] {
            QDragEnterEvent event(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &event);
        });
        const double move = Fastest(
            rounds, [] {},
            [&] {
                QDragMoveEvent event(at + QPoint(1, 0), offered, &data, Qt::LeftButton,
                                     Qt::NoModifier);
                QApplication::sendEvent(field, &event);
            });
        const double drop = Fastest(
            rounds,
            [&] {
                reset();
                QDragEnterEvent event(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(field, &event);
            },
            [&] {
                QDropEvent event(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(field, &event);
            });
        std::printf("%-28s %10.2f %12.2f %12.2f %10.2f\n",
                    last ? "body tag last" : "body tag first", paste, enter, move, drop);
    }
    return 0;
}
