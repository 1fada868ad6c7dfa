// Pastes into the real program's fields on X11, each checked against a model of what the
// fields should then hold, driven through the end-to-end driver as the suites drive it: another
// program (xclip) offers a number, a field is clicked, Ctrl+A and Ctrl+V typed, and Copy to
// Clipboard's tag read back. Help or About is opened now and then and left open, or closed
// again, so that pastes also come while another of the program's windows was last given the
// keyboard: the main window is given the keyboard back before each paste, as a person's click
// on a desktop with a window manager gives it. A paste that does not load on its first try is told
// on standard output with what was open and where the keyboard was, then tried again; the figures
// go to standard output. Usage (under run-under-xvfb.sh, PLIX_BODY naming the program): paste_soak
// PASTES SEED
#include "tests/e2e/desktopdriver.h"
#include "tests/e2e/e2etools.h"
#include "tests/e2e/layoutplaces.h"
#include "tests/e2e/mainwindowsteps.h"
#include "tests/e2e/programfacts.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

using namespace plix::e2e;

namespace {

// The component's value in Copy to Clipboard's tag; -1 when the tag is not one.
int ValueInTag(const QString& tag, int group, int component) {
    static const QRegularExpression shape(
        QStringLiteral("^<body bgcolor=#([0-9A-F]{6}) text=#([0-9A-F]{6}) link=#([0-9A-F]{6}) "
                       "vlink=#([0-9A-F]{6}) alink=#([0-9A-F]{6})></body>$"));
    const QRegularExpressionMatch match = shape.match(tag);
    return match.hasMatch() ? match.captured(group + 1).mid(component * 2, 2).toInt(nullptr, 16)
                            : -1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PASTES SEED\n", argv[0]);
        return 2;
    }
    const int pastes = std::atoi(argv[1]);
    QRandomGenerator random(quint32(std::strtoul(argv[2], nullptr, 10)));
    const std::unique_ptr<DesktopDriver> desktop = DesktopDriver::FromEnvironment();
    if (!desktop->start())
        return 2;
    const qint64 main = desktop->startProgram();
    if (!main)
        return 2;
    const QPoint buttons[] = {MiddleOf(LayoutWindow::Main, "Help"),
                              MiddleOf(LayoutWindow::Main, "about")};
    const QString titles[] = {kHelpTitle, kAboutTitle};
    const auto openInfo = [&] {
        QStringList open;
        for (const QString& title : titles)
            if (!desktop->windowsTitled(title).isEmpty())
                open << title;
        return open.join(u'+');
    };
    // What Copy to Clipboard copies, once it has replaced what another program offered.
    const auto tag = [&] {
        desktop->offerClipboardText(QStringLiteral("stale"));
        desktop->click(main, CopyButton());
        QString text;
        WaitUntil([&] { return (text = desktop->clipboardText()).startsWith(u"<body "); });
        return text;
    };
    int lost = 0, lostWithInfoOpen = 0, neverLoaded = 0, infoOpenPastes = 0;
    for (int paste = 1; paste <= pastes; ++paste) {
        const int group = random.bounded(5), component = random.bounded(3);
        const int value = random.bounded(256);
        const int other = random.bounded(8);
        if (other < 2) {
            desktop->click(main, buttons[other]);
            desktop->waitForWindow(titles[other], 5000);
        } else if (other == 2) {
            for (const QString& title : titles)
                for (const qint64 window : desktop->windowsTitled(title))
                    desktop->closeByFrame(window);
        }
        const QString open = openInfo();
        infoOpenPastes += open.isEmpty() ? 0 : 1;
        bool loaded = false;
        for (int attempt = 1; attempt <= 3 && !loaded; ++attempt) {
            if (!desktop->offerClipboardText(QString::number(value)))
                std::printf("paste %d: xclip never offered %d\n", paste, value);
            // With no window manager a click gives no window the keyboard: it stays with Help or
            // About once they had it, and Ctrl+V goes there. A person's click on a desktop with
            // one gives the main window the keyboard, and the keys wait until it has it.
            desktop->focus(main);
            desktop->click(main, FieldAt(group, component));
            const bool focused = desktop->waitForFocus(main, 0);
            desktop->key(QStringLiteral("ctrl+a ctrl+v"));
            const QString copied = tag();
            loaded = ValueInTag(copied, group, component) == value;
            if (!loaded && attempt == 1) {
                ++lost;
                lostWithInfoOpen += open.isEmpty() ? 0 : 1;
                // What Copy gave tells a paste that did not load from a Copy that did not copy.
                std::printf("paste %d: %d into group %d component %d did not load; open: %s; "
                            "the keyboard on the main window when the keys were sent: %s; "
                            "Copy gave \"%s\"\n",
                            paste, value, group, component,
                            open.isEmpty() ? "nothing else" : qPrintable(open),
                            focused ? "yes" : "no", qPrintable(copied));
                std::fflush(stdout);
            }
        }
        neverLoaded += loaded ? 0 : 1;
        if (paste % 500 == 0) {
            std::printf("%d pastes, %d lost on the first try\n", paste, lost);
            std::fflush(stdout);
        }
        if (!desktop->programRunning()) {
            std::printf("the program ended at paste %d\n", paste);
            return 1;
        }
    }
    std::printf("%d pastes (%d with Help or About open): %d did not load on the first try (%d "
                "with Help or About open), %d never loaded\n",
                pastes, infoOpenPastes, lost, lostWithInfoOpen, neverLoaded);
    return lost ? 1 : 0;
}
