// Help or About opened from the main window and closed again, cycle after cycle, in one way of
// closing: by the compositor (sway's kill, the close a window's frame asks for), by Return on OK
// (which has the focus), or by a click on OK with the button held down a moment as a hand does;
// or a number field's context menu opened from the keyboard and closed by Escape. Each close
// comes a random few milliseconds after the window showed, so that it meets every stage of the
// window's frame. Runs as a native client of the sway SWAYSOCK names; tests/soak/window_close.sh
// runs it beside a busy loop per core with Qt's warnings fatal.
// Prints a line every 100 cycles, and at the end the cycles run and the closes that waited for
// a frame until the close's limit; three of those in a row mean Qt's Wayland event thread no
// longer answers, and the run stops there as frozen (status 3).
// Usage: soak_window_close help|about compositor|return|click CYCLES [SEED]
//        soak_window_close menu keyboard CYCLES [SEED]
#include "main_window/form1.h"
#include "platform/wayland/framesyncedclose.h"
#include "toolkit/controls/numberfield.h"
#include "toolkit/program.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QWidget* OpenWindow(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            return window;
    return nullptr;
}

bool Shown(QWidget* window) {
    return window && window->isVisible() && window->windowHandle() &&
           window->windowHandle()->isExposed();
}

// Lets the event loop run until the condition holds; false when it did not within 10 s.
template <class Condition> bool RunUntil(Condition condition) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.hasExpired(10000))
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void RunFor(int milliseconds) {
    QElapsedTimer waited;
    waited.start();
    while (!waited.hasExpired(milliseconds))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

// One command over sway's IPC (i3's framing: magic, payload length, type 0 for a command),
// waiting for its answer, so that the command has been carried out before the next one.
bool SwayCommand(const std::string& command) {
    const char* path = std::getenv("SWAYSOCK");
    if (!path)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    std::string message = "i3-ipc";
    const uint32_t header[2] = {static_cast<uint32_t>(command.size()), 0};
    message.append(reinterpret_cast<const char*>(header), sizeof header);
    message += command;
    bool ok = ::write(fd, message.data(), message.size()) == static_cast<ssize_t>(message.size());
    char answer[14];
    ok = ok && ::recv(fd, answer, sizeof answer, MSG_WAITALL) == sizeof answer;
    uint32_t length = 0;
    std::memcpy(&length, answer + 6, sizeof length);
    std::string body(length, '\0');
    ok = ok && ::recv(fd, body.data(), length, MSG_WAITALL) == static_cast<ssize_t>(length);
    ::close(fd);
    return ok && body.find("\"success\": true") != std::string::npos;
}

int Fail(const char* what, int cycle) {
    std::printf("%s in cycle %d\n", what, cycle);
    std::fflush(stdout);
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: %s help|about|menu compositor|return|click|keyboard CYCLES "
                     "[SEED]\n",
                     argv[0]);
        return 64;
    }
    const std::string what = argv[1];
    const std::string way = argv[2];
    const int cycles = std::atoi(argv[3]);
    std::mt19937 random(argc > 4 ? std::strtoul(argv[4], nullptr, 10) : 1);
    std::uniform_int_distribution<int> delay(0, 40);

    plix::ApplyProgramAppearance();
    plix::Form1 form;
    form.show();
    if (!RunUntil([&] { return Shown(&form); }))
        return Fail("the main window did not show", 0);
    const bool help = what == "help";
    const QString name = help ? QStringLiteral("Form3") : QStringLiteral("Form2");
    auto* opener =
        form.findChild<QPushButton*>(help ? QStringLiteral("Help") : QStringLiteral("about"));
    const QString ok = help ? QStringLiteral("Command1") : QStringLiteral("OK");
    const std::string criteria = std::string("[pid=") + std::to_string(::getpid()) + " title=\"^" +
                                 (help ? "Help" : "About Plix <body>") + "$\"] kill";
    auto* field = form.findChild<plix::NumberField*>();

    std::printf("platform %s, %s closed by %s\n", qPrintable(QGuiApplication::platformName()),
                what.c_str(), way.c_str());
    std::fflush(stdout);
    int slow = 0, slowInARow = 0;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        QElapsedTimer closing;
        if (what == "menu") {
            // A popup the compositor dismissed before it showed (sway does, at times, when
            // no input of the seat came before it) is asked for again.
            QPointer<QMenu> menu;
            for (int attempt = 1; !Shown(menu); ++attempt) {
                if (attempt > 5)
                    return Fail("the menu did not show", cycle);
                field->setFocus();
                QContextMenuEvent open(QContextMenuEvent::Keyboard, field->rect().center(),
                                       field->mapToGlobal(field->rect().center()));
                QCoreApplication::sendEvent(field, &open);
                RunUntil([&] {
                    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    return !menu || Shown(menu);
                });
            }
            RunFor(delay(random));
            if (!menu) {
                --cycle; // dismissed by the compositor meanwhile: this one did not count
                continue;
            }
            closing.start();
            QTest::keyClick(menu, Qt::Key_Escape);
            if (!RunUntil([] { return !QApplication::activePopupWidget(); }))
                return Fail("the menu did not close", cycle);
        } else {
            opener->click();
            QWidget* window = nullptr;
            if (!RunUntil([&] {
                    window = OpenWindow(name);
                    return Shown(window);
                }))
                return Fail("the window did not show", cycle);
            RunFor(delay(random));
            auto* button = window->findChild<QPushButton*>(ok);
            closing.start();
            if (way == "compositor") {
                if (!SwayCommand(criteria))
                    return Fail("sway did not close the window", cycle);
            } else if (way == "return") {
                QTest::keyClick(button, Qt::Key_Return);
            } else {
                const QPoint middle = button->rect().center();
                QTest::mousePress(button, Qt::LeftButton, {}, middle);
                RunFor(delay(random) / 4);
                QTest::mouseRelease(button, Qt::LeftButton, {}, middle);
            }
            if (!RunUntil([&] { return !OpenWindow(name); }))
                return Fail("the window did not close", cycle);
        }
        if (closing.elapsed() >= plix::FrameSyncedClose::kLimitMs) {
            ++slow;
            if (++slowInARow == 3) {
                std::printf("frozen: three closes in a row waited their whole limit, after %d "
                            "cycles\n",
                            cycle);
                std::fflush(stdout);
                return 3;
            }
        } else {
            slowInARow = 0;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (cycle % 100 == 0) {
            std::printf("%d cycles, %d closes at the limit\n", cycle, slow);
            std::fflush(stdout);
        }
    }
    std::printf("done: %d cycles, %d closes at the limit\n", cycles, slow);
    std::fflush(stdout);
    // Ends as the program does once its last window has gone, without Qt's teardown of its
    // Wayland connection, which the program limits on its own and which is not soaked here.
    std::_Exit(0);
}
