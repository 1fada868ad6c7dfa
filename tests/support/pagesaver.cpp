// plix-page-saver PAGE SAVES: opens PAGE as the main window opens a page, then saves colors into
// it SAVES times, the background's red going back and forth between 0x10 and 0x20 so that every
// save writes; "saved" on standard output after each one that succeeded. A message the page
// shows (a save that failed, a page that does not open) is printed as "message: TEXT" and
// answered with Cancel. Exits 0 when every save succeeded, else 1. The fault tests
// run it where the test itself cannot be: killed in the middle of saves, or as another user.
#include "main_window/pagedocument.h"
#include "model/pagecolors.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: plix-page-saver PAGE SAVES\n");
        return 2;
    }
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        std::printf("message: %s\n", qPrintable(box->text()));
        std::fflush(stdout);
        box->done(QMessageBox::Cancel);
    });
    answer.start(10);

    QWidget window;
    plix::BodyColors colors = plix::PageColors::BrowserDefaults();
    plix::PageDocument page(
        &window, [&colors] { return colors; },
        [&colors](const plix::BodyColors& loaded) { colors = loaded; });
    if (!page.open(arguments[1]))
        return 1;
    const int saves = arguments[2].toInt();
    bool all = true;
    for (int i = 0; i < saves; ++i) {
        colors[0].red = static_cast<plix::Component>(i % 2 ? 0x20 : 0x10);
        page.colorsChanged();
        if (page.save()) {
            std::printf("saved\n");
            std::fflush(stdout);
        } else {
            all = false;
        }
    }
    return all ? 0 : 1;
}
