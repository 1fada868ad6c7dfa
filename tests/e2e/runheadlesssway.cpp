// Starts a headless sway as the end-to-end suites start theirs, for the scripts that run programs
// on Wayland (the benchmarks, the soaks; scripts/lib/headless_sway.sh):
//   plix-headless-sway [--output WIDTHxHEIGHT] FOLDER [CONFIG-LINE...]
// runs sway in FOLDER (its runtime folder, a client runtime folder and sway.log in it) with one
// output of that size at scale 1 (the end-to-end suites' unless given) and the lines given after
// the common ones in its configuration. Once sway is up it prints, a line each, "runtime FOLDER",
// "socket PATH", "ipc PATH", then what a native client's environment changes, as "unset NAME"
// and "set NAME=VALUE", then "ready"; it stops sway and ends when its standard input closes or
// on SIGTERM, SIGINT or SIGHUP, and ends with a failure if sway ends first.
#include "headlesssway.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

int stopPipe[2] = {-1, -1};

void OnStopSignal(int) {
    const char stop = 's';
    [[maybe_unused]] const ssize_t written = write(stopPipe[1], &stop, 1);
}

int Usage(const char* program) {
    std::fprintf(stderr, "usage: %s [--output WIDTHxHEIGHT] FOLDER [CONFIG-LINE...]\n", program);
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    QSize mode = plix::e2e::WaylandCompositor::kOutput;
    if (arguments.size() >= 2 && arguments.first() == QLatin1String("--output")) {
        const QStringList size = arguments.at(1).split(u'x');
        bool wide = false;
        bool high = false;
        mode = size.size() == 2 ? QSize(size.at(0).toInt(&wide), size.at(1).toInt(&high)) : QSize();
        if (!wide || !high || mode.isEmpty())
            return Usage(argv[0]);
        arguments = arguments.mid(2);
    }
    if (arguments.isEmpty() || arguments.first().startsWith(u'-'))
        return Usage(argv[0]);

    // A signal only writes to a pipe; the event loop reads it, so that sway is stopped outside
    // the signal handler.
    if (pipe2(stopPipe, O_CLOEXEC) != 0)
        return 1;
    struct sigaction action = {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    for (const int stop : {SIGTERM, SIGINT, SIGHUP})
        sigaction(stop, &action, nullptr);

    plix::e2e::HeadlessSway sway(arguments.takeFirst());
    if (!sway.start(mode, 1, arguments))
        return 1;

    std::printf("runtime %s\nsocket %s\nipc %s\n", qPrintable(sway.folder()),
                qPrintable(sway.socket()), qPrintable(sway.ipc()));
    const QProcessEnvironment ours = QProcessEnvironment::systemEnvironment();
    const QProcessEnvironment client = sway.clientEnvironment();
    for (const QString& name : ours.keys())
        if (!client.contains(name))
            std::printf("unset %s\n", qPrintable(name));
    for (const QString& name : client.keys())
        if (!ours.contains(name) || ours.value(name) != client.value(name))
            std::printf("set %s=%s\n", qPrintable(name), qPrintable(client.value(name)));
    std::printf("ready\n");
    std::fflush(stdout);

    QSocketNotifier stopSignal(stopPipe[0], QSocketNotifier::Read);
    QObject::connect(&stopSignal, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            QCoreApplication::quit();
    });
    const QMetaObject::Connection ended =
        QObject::connect(sway.process(), &QProcess::finished, &app, [] {
            std::fprintf(stderr, "sway ended before it was stopped\n");
            QCoreApplication::exit(1);
        });
    const int status = app.exec();
    // Stopping sway ends it too, which is no failure.
    QObject::disconnect(ended);
    return status;
}
