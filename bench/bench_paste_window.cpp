// How long the main window is busy with an 8 MiB page pasted into a number field with Ctrl+V,
// or dragged over the field and dropped: each event's handling, the repaint it asks for carried
// through. Beside it, in the same rounds, the same events on a bare QLineEdit set up as the
// program's field is (Qt's default maximum length, a stock validator for the same texts: empty
// or 0 to 255 in at most three digits), and on one whose maximum length is the field's three
// characters: both refuse the page, where the program reads its colors and loads them instead
// of handing it to the line edit.
// The clipboard and the drag are the program's own, so no other program's transfer is timed; on
// the offscreen platform unless QT_QPA_PLATFORM says otherwise. The source uses only what the
// window has always had, so it builds against earlier versions of the program too. Each figure
// is the fastest of PLIX_ROUNDS rounds (9 unless given), in ms.
#include "bench/benchsupport.h"
#include "main_window/form1.h"
#include "toolkit/program.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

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

// One side of a comparison: what puts it back before a round, and the work timed.
struct Side {
    std::function<void()> prepare;
    std::function<void()> work;
};

// The fastest round of each side, the sides taking turns so that they meet the same load.
std::vector<double> Fastest(int rounds, const std::vector<Side>& sides) {
    std::vector<double> fastest(sides.size(), 1e300);
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t side = 0; side < sides.size(); ++side) {
            sides[side].prepare();
            QElapsedTimer timer;
            timer.start();
            sides[side].work();
            QCoreApplication::processEvents();
            fastest[side] = std::min(fastest[side], double(timer.nsecsElapsed()) / 1e6);
        }
    }
    return fastest;
}

// A field the paste, the drag and the drop go to, and what puts it back before a round.
struct Target {
    std::function<void()> reset;
    QLineEdit* field;
};

} // namespace

int main(int argc, char* argv[]) {
    plix::bench::OffscreenUnlessGiven();
    QApplication app(argc, argv);
    plix::ApplyProgramAppearance();
    plix::Form1 form;
    form.show();
    // The bare fields, in a window of their own: one with Qt's default maximum length, as the
    // program's field has it, and one at the field's three characters, to which Qt cuts a paste.
    QWidget bareWindow;
    auto* layout = new QVBoxLayout(&bareWindow);
    QLineEdit* bare[2];
    for (QLineEdit*& edit : bare) {
        edit = new QLineEdit(&bareWindow);
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("|[0-9]{1,2}|[01][0-9]{2}|2[0-4][0-9]|25[0-5]")),
            edit));
        layout->addWidget(edit);
    }
    bare[1]->setMaxLength(3);
    bareWindow.show();
    QCoreApplication::processEvents();
    const int rounds = plix::bench::CountFromEnvironment("PLIX_ROUNDS", 9);
    auto* field = form.findChild<QLineEdit*>(QStringLiteral("GreenText2"));
    auto* other = form.findChild<QLineEdit*>(QStringLiteral("redText1"));
    std::vector<Target> fields = {
        {[&] {
             // A drop of digits puts the field back, so each round loads the page's colors anew.
             other->setText(QStringLiteral("0"));
             field->setFocus();
             QCoreApplication::processEvents();
         },
         field},
    };
    for (QLineEdit* edit : bare)
        fields.push_back({[edit] {
                              edit->setText(QStringLiteral("0"));
                              edit->setFocus();
                              QCoreApplication::processEvents();
                          },
                          edit});
    const char* names[] = {"main window", "bare QLineEdit", "bare, maxLength 3"};
    std::printf("The main window and an 8 MiB page (Qt %s, %s platform), beside bare "
                "QLineEdits in the same rounds, fastest of %d, ms\n",
                qVersion(), qPrintable(QGuiApplication::platformName()), rounds);
    std::printf("%-16s %-18s %10s %12s %12s %10s\n", "page", "field", "Ctrl+V", "drag enters",
                "drag moves", "drop");
    for (bool last : {false, true}) {
        const QString page = Page(last);
        QApplication::clipboard()->setText(page);
        QMimeData data;
        data.setText(page);
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        std::vector<Side> paste, enter, move, drop;
        for (const Target& side : fields) {
            QLineEdit* target = side.field;
            const QPoint at = target->rect().center();
            paste.push_back({side.reset, [target] {
                                 QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
                                 QApplication::sendEvent(target, &press);
                             }});
            enter.push_back({side.reset, [&data, offered, at, target] {
                                 QDragEnterEvent event(at, offered, &data, Qt::LeftButton,
                                                       Qt::NoModifier);
                                 QApplication::sendEvent(target, &event);
                             }});
            // Each move follows the last round's entry or move of the same drag.
            move.push_back({[] {},
                            [&data, offered, at, target] {
                                QDragMoveEvent event(at + QPoint(1, 0), offered, &data,
                                                     Qt::LeftButton, Qt::NoModifier);
                                QApplication::sendEvent(target, &event);
                            }});
            drop.push_back(
                {[reset = side.reset, &data, offered, at, target] {
                     reset();
                     QDragEnterEvent event(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
                     QApplication::sendEvent(target, &event);
                 },
                 [&data, offered, at, target] {
                     QDropEvent event(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
                     QApplication::sendEvent(target, &event);
                 }});
        }
        const std::vector<double> pasted = Fastest(rounds, paste);
        const std::vector<double> entered = Fastest(rounds, enter);
        const std::vector<double> moved = Fastest(rounds, move);
        const std::vector<double> dropped = Fastest(rounds, drop);
        for (std::size_t side = 0; side < fields.size(); ++side)
            std::printf("%-16s %-18s %10.2f %12.2f %12.2f %10.2f\n",
                        last ? "body tag last" : "body tag first", names[side], pasted[side],
                        entered[side], moved[side], dropped[side]);
    }
    return 0;
}
