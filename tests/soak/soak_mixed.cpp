// Memory over tens of thousands of random actions on the real program, a native client of a
// headless sway, driven from outside as a person drives it: through the seat's pointer and
// keyboard (one of each, for the whole run), with the clipboard set by another program (wl-copy)
// as well as by the program itself. Each action is one of these kinds, drawn at random from a
// seed, so that a run can be repeated:
//   drag         a slider's thumb dragged up or down the window, past its ends too, in steps
//   click        a slider's arrow or track clicked
//   slider-keys  a slider clicked, then Up, Down, Page Up, Page Down, Home or End
//   type         a field clicked, its text selected, digits (now and then other keys) typed
//   paste-other  another program copies a color, a tag, a style sheet or junk; it is pasted
//                with Ctrl+V or Shift+Insert into a field or onto a slider
//   paste-own    Copy to Clipboard, then the tag pasted into a field
//   copy         Copy to Clipboard, by its button or by Ctrl+C on a slider
//   copy-css     Copy as CSS (Ctrl+Shift+C)
//   undo         Ctrl+Z, Ctrl+Shift+Z or Ctrl+Y
//   help-about   Help or About opened by its button and closed by its OK button's key or by
//                the compositor, as its frame's close box does
//   readable     a field of a text or link group clicked, then Nearest Color Meeting AA
//   menu         a control's context menu opened with the right button and closed with Escape;
//                left out unless asked for: with Qt 6.4 a menu that closes as it opens can abort
//                the program in Qt's Wayland event thread ("wl_proxy_unref: Assertion
//                'proxy->refcount > 0' failed"), the race qtwayland eaa7c263 mended in 6.4.3,
//                which the program works round for windows only
// After each step the driver waits until the compositor has taken it and the program has gone
// quiet, as a person waits for the window to follow. Every so many actions, another program
// copies a text, the driver presses Copy to Clipboard and waits until the tag is on the
// clipboard (the program answers, and the compositor took its copy), then prints the program's
// resident memory, the part of it that is no file's (its heap, stacks and buffers), and the
// heap it has in use (read by heapprobe.cpp, loaded into it). Flat figures after warm-up mean
// nothing piles up per action; mixed.sh runs it.
// Usage: soak_mixed PROGRAM PROBE WORK ACTIONS EVERY SEED [KIND,KIND...]
//   PROBE is the heap probe library, WORK a folder of the driver's own.
#include "main_window/form1layout.h"
#include "main_window/groupcontrols.h"
#include "tests/support/processfigures.h"
#include "tests/support/virtualseat.h"
#include "toolkit/window/formbuilder.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRect>

#include <fcntl.h>
#include <linux/input-event-codes.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

namespace {

const QSize kOutput(1280, 1024);
const QString kMainTitle = QStringLiteral("Plix <body>");
const QString kHelpTitle = QStringLiteral("Help");
const QString kAboutTitle = QStringLiteral("About Plix <body>");

struct Kind {
    const char* name;
    int weight; // in a hundred, for the whole mix
    bool inMix = true;
};
constexpr std::array kKinds = {
    Kind{"drag", 14},       Kind{"click", 15},     Kind{"slider-keys", 12}, Kind{"type", 12},
    Kind{"paste-other", 9}, Kind{"paste-own", 6},  Kind{"copy", 9},         Kind{"copy-css", 5},
    Kind{"undo", 8},        Kind{"help-about", 6}, Kind{"readable", 4},     Kind{"menu", 4, false},
};

// A window of the program as sway lists it.
struct View {
    qint64 id = 0; // 0: none
    QString title;
    QRect client; // logical pixels on the output
    bool focused = false;
    pid_t pid = 0;
};

struct Soak {
    plix::test::VirtualSeat seat;
    QProcess program;
    pid_t pid = 0;
    QRect main;
    QRandomGenerator random;
    int ask = -1, answer = -1; // the heap probe's FIFOs
    int copiesMissed = 0;
    int windowsMissed = 0;
};

QByteArray Run(const QString& tool, const QStringList& arguments, int milliseconds = 5000) {
    QProcess process;
    // wl-copy leaves a child behind that serves the text; it must not hold the pipes.
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(tool, arguments);
    if (!process.waitForFinished(milliseconds)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return process.readAllStandardOutput();
}

void CollectViews(const QJsonObject& node, QList<View>& views) {
    if (node.contains(QLatin1String("app_id"))) {
        const QJsonObject rect = node.value(QLatin1String("rect")).toObject();
        const QJsonObject inner = node.value(QLatin1String("window_rect")).toObject();
        const QJsonObject geometry = node.value(QLatin1String("geometry")).toObject();
        auto at = [](const QJsonObject& object, const char* key) {
            return object.value(QLatin1String(key)).toInt();
        };
        views << View{node.value(QLatin1String("id")).toInteger(),
                      node.value(QLatin1String("name")).toString(),
                      QRect(at(rect, "x") + at(inner, "x"), at(rect, "y") + at(inner, "y"),
                            at(geometry, "width"), at(geometry, "height")),
                      node.value(QLatin1String("focused")).toBool(),
                      pid_t(node.value(QLatin1String("pid")).toInteger())};
    }
    for (const char* children : {"nodes", "floating_nodes"})
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
            CollectViews(child.toObject(), views);
}

// The program's window of this title: the program is the compositor's only client with windows.
View FindView(const QString& title) {
    QList<View> views;
    CollectViews(QJsonDocument::fromJson(Run(QStringLiteral("swaymsg"),
                                             {QStringLiteral("-t"), QStringLiteral("get_tree")}))
                     .object(),
                 views);
    for (const View& view : views)
        if (view.title == title && !view.client.isEmpty())
            return view;
    return {};
}

template <class Condition> bool WaitUntil(Condition condition, double milliseconds = 10000) {
    const double deadline = Now() + milliseconds;
    while (!condition()) {
        if (Now() > deadline)
            return false;
        usleep(2000);
    }
    return true;
}

// Whether the program still runs: one that has ended and is not yet reaped is no longer there.
bool Running(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

// The program's main thread's time on the CPU, in nanoseconds.
long long CpuNanoseconds(pid_t pid) {
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
    long long onCpu = -1;
    schedstat >> onCpu;
    return onCpu;
}

// Until the compositor has taken what was sent and the program's main thread has spent no time
// on the CPU for a few milliseconds: it has done with what it was sent.
void Settle(Soak& soak) {
    if (!soak.seat.sync()) {
        std::fprintf(stderr, "the compositor has gone\n");
        std::exit(1);
    }
    long long before = CpuNanoseconds(soak.pid);
    const double deadline = Now() + 10000;
    while (Now() < deadline) {
        usleep(3000);
        const long long now = CpuNanoseconds(soak.pid);
        if (now == before)
            return;
        before = now;
    }
}

QPoint Middle(const char* control) {
    return ControlPlace(plix::Form1Controls(), QString::fromLatin1(control)).center();
}
QRect Slider(int group, int component) {
    return ControlPlace(
        plix::Form1Controls(),
        QString::fromLatin1(plix::kGroupControls[group].sliderNames[component].data()));
}
QPoint Field(int group, int component) {
    return Middle(plix::kGroupControls[group].fieldNames[component].data());
}

void Press(Soak& soak, QPoint at, uint32_t button = BTN_LEFT) {
    soak.seat.moveTo(soak.main.topLeft() + at);
    soak.seat.button(button, true);
    soak.seat.button(button, false);
    Settle(soak);
}

void Keys(Soak& soak, const QString& keys) {
    if (!soak.seat.keys(keys))
        qFatal("no key %s", qPrintable(keys));
    Settle(soak);
}

QString ClipboardText() {
    return QString::fromUtf8(Run(QStringLiteral("wl-paste"), {QStringLiteral("--no-newline")}));
}

// Another program copies TEXT, as a person copies in an editor; false when it is never offered.
bool OfferText(const QString& text) {
    Run(QStringLiteral("wl-copy"), {QStringLiteral("--"), text});
    return WaitUntil([&] { return ClipboardText() == text; });
}

QString Hex(QRandomGenerator& random, int digits) {
    return QStringLiteral("%1").arg(random.bounded(1 << (4 * digits)), digits, 16, QChar(u'0'));
}

// What another program may have copied: colors, a tag, a style sheet, junk.
QString OtherProgramsText(QRandomGenerator& random) {
    switch (random.bounded(6)) {
    case 0:
        return u'#' + Hex(random, 6);
    case 1:
        return u'#' + Hex(random, 3);
    case 2:
        return QStringLiteral("<body bgcolor=#%1 text=#%2 link=#%3>")
            .arg(Hex(random, 6), Hex(random, 6), Hex(random, 6));
    case 3:
        return QStringLiteral("body { background-color: #%1; color: #%2; }\na:link { color: "
                              "#%3; }")
            .arg(Hex(random, 6), Hex(random, 6), Hex(random, 6));
    case 4:
        return QString::number(random.bounded(400));
    default: {
        static const char* const junk[] = {"abc", "-1", "007", " 9", "1e2", "red"};
        return QString::fromLatin1(junk[random.bounded(int(std::size(junk)))]);
    }
    }
}

void Act(Soak& soak, const QString& kind) {
    QRandomGenerator& random = soak.random;
    const int group = random.bounded(5), component = random.bounded(3);
    const QRect slider = Slider(group, component);
    const int arrow = slider.width();
    if (kind == u"drag") {
        // Home puts the thumb at the top, where the press then takes it.
        Press(soak, {slider.center().x(), slider.top() + arrow / 2});
        Keys(soak, QStringLiteral("Home"));
        QPoint at(slider.center().x(), slider.top() + arrow + 4);
        soak.seat.moveTo(soak.main.topLeft() + at);
        soak.seat.button(BTN_LEFT, true);
        Settle(soak);
        const int to = 2 + random.bounded(soak.main.height() - 4);
        const int steps = 3 + random.bounded(8);
        const int from = at.y();
        for (int step = 1; step <= steps; ++step) {
            at.setY(from + (to - from) * step / steps);
            soak.seat.moveTo(soak.main.topLeft() + at);
            Settle(soak);
        }
        soak.seat.button(BTN_LEFT, false);
        Settle(soak);
    } else if (kind == u"click") {
        const int where = random.bounded(3);
        Press(soak, where == 0   ? QPoint(slider.center().x(), slider.top() + arrow / 2)
                    : where == 1 ? QPoint(slider.center().x(), slider.bottom() - arrow / 2)
                                 : QPoint(slider.center().x(),
                                          slider.top() + arrow +
                                              random.bounded(slider.height() - 2 * arrow)));
    } else if (kind == u"slider-keys") {
        static const char* const keys[] = {"Up", "Down", "Prior", "Next", "Home", "End"};
        Press(soak, {slider.center().x(), slider.top() + arrow / 2});
        for (int n = 1 + random.bounded(4); n > 0; --n)
            Keys(soak, QString::fromLatin1(keys[random.bounded(int(std::size(keys)))]));
    } else if (kind == u"type") {
        Press(soak, Field(group, component));
        Keys(soak, QStringLiteral("ctrl+a"));
        for (int n = 1 + random.bounded(3); n > 0; --n) {
            if (random.bounded(5) == 0) {
                static const char* const other[] = {"BackSpace", "Delete", "a",
                                                    "x",         "minus",  "period"};
                Keys(soak, QString::fromLatin1(other[random.bounded(int(std::size(other)))]));
            } else {
                Keys(soak, QString::number(random.bounded(10)));
            }
        }
    } else if (kind == u"paste-other") {
        if (!OfferText(OtherProgramsText(random)))
            ++soak.copiesMissed;
        if (random.bounded(2))
            Press(soak, Field(group, component));
        else
            Press(soak, {slider.center().x(), slider.top() + arrow / 2});
        Keys(soak, random.bounded(4) ? QStringLiteral("ctrl+v") : QStringLiteral("shift+Insert"));
    } else if (kind == u"paste-own") {
        Press(soak, Middle("copy"));
        Press(soak, Field(group, component));
        Keys(soak, QStringLiteral("ctrl+v"));
    } else if (kind == u"copy") {
        if (random.bounded(3)) {
            Press(soak, Middle("copy"));
        } else {
            Press(soak, {slider.center().x(), slider.top() + arrow / 2});
            Keys(soak, QStringLiteral("ctrl+c"));
        }
    } else if (kind == u"copy-css") {
        Keys(soak, QStringLiteral("ctrl+shift+c"));
    } else if (kind == u"undo") {
        static const char* const keys[] = {"ctrl+z", "ctrl+z", "ctrl+shift+z", "ctrl+y"};
        Keys(soak, QString::fromLatin1(keys[random.bounded(int(std::size(keys)))]));
    } else if (kind == u"help-about") {
        const bool help = random.bounded(2);
        Press(soak, Middle(help ? "Help" : "about"));
        const QString title = help ? kHelpTitle : kAboutTitle;
        View window;
        if (!WaitUntil([&] { return (window = FindView(title)).id && window.focused; })) {
            ++soak.windowsMissed;
            if (window.id == 0)
                return;
        }
        Settle(soak);
        if (window.focused && random.bounded(2))
            Keys(soak, QStringLiteral("Return"));
        else
            Run(QStringLiteral("swaymsg"), {QStringLiteral("[con_id=%1] kill").arg(window.id)});
        if (!WaitUntil([&] { return FindView(title).id == 0; }))
            ++soak.windowsMissed;
        WaitUntil([&] { return FindView(kMainTitle).focused; });
        Settle(soak);
    } else if (kind == u"readable") {
        Press(soak, Field(1 + random.bounded(4), component));
        Keys(soak, QStringLiteral("ctrl+shift+a"));
    } else if (kind == u"menu") {
        static const char* const labels[] = {"txtcolor", "txtcolor2", "txtcolor3", "txtcolor4",
                                             "copy"};
        const int where = random.bounded(3);
        Press(soak,
              where == 0   ? Field(group, component)
              : where == 1 ? slider.center()
                           : Middle(labels[random.bounded(int(std::size(labels)))]),
              BTN_RIGHT);
        Keys(soak, QStringLiteral("Escape"));
    } else {
        qFatal("no kind of action %s", qPrintable(kind));
    }
}

// The heap the program has in use, in MiB, from the probe loaded into it; -1 when it does not
// answer.
double HeapInUse(const Soak& soak) {
    if (write(soak.ask, "?", 1) != 1)
        return -1;
    char line[64];
    size_t got = 0;
    while (got < sizeof line - 1) {
        pollfd ready{soak.answer, POLLIN, 0};
        if (poll(&ready, 1, 5000) <= 0 || read(soak.answer, line + got, 1) != 1)
            return -1;
        if (line[got++] == '\n')
            break;
    }
    line[got] = '\0';
    return std::strtod(line, nullptr) / (1024.0 * 1024.0);
}

// Another program copies, the program's Copy replaces it: it answers, and the compositor took
// its copy. Prints the figures.
struct Figures {
    double resident;
    double anonymous;
    double heap;
};

void Checkpoint(Soak& soak, int actions, std::map<int, Figures>& figures) {
    OfferText(QStringLiteral("plix-soak-%1").arg(actions));
    Press(soak, Middle("copy"));
    if (!WaitUntil([] { return ClipboardText().startsWith(QLatin1String("<body ")); }))
        ++soak.copiesMissed;
    Settle(soak);
    const double rss = double(ResidentKiB(soak.pid)) / 1024.0;
    const double anonymous = double(StatusKiB(soak.pid, "RssAnon")) / 1024.0;
    const double heap = HeapInUse(soak);
    figures[actions] = {rss, anonymous, heap};
    std::printf("%8d %10.1f %10.1f %10.1f\n", actions, rss, anonymous, heap);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 7) {
        std::fprintf(stderr, "usage: %s PROGRAM PROBE WORK ACTIONS EVERY SEED [KIND,KIND...]\n",
                     argv[0]);
        return 2;
    }
    const QString program = QString::fromLocal8Bit(argv[1]);
    const QString work = QString::fromLocal8Bit(argv[3]);
    const int actions = std::atoi(argv[4]);
    const int every = std::atoi(argv[5]);
    const auto seed = quint32(std::strtoul(argv[6], nullptr, 10));
    QStringList chosen;
    for (const Kind& kind : kKinds)
        if (kind.inMix)
            chosen << QString::fromLatin1(kind.name);
    if (argc > 7)
        chosen = QString::fromLocal8Bit(argv[7]).split(u',', Qt::SkipEmptyParts);
    std::vector<std::pair<QString, int>> mix;
    int total = 0;
    for (const Kind& kind : kKinds)
        if (chosen.contains(QLatin1String(kind.name))) {
            mix.emplace_back(QString::fromLatin1(kind.name), kind.weight);
            total += kind.weight;
        }
    if (mix.size() != size_t(chosen.size())) {
        std::fprintf(stderr, "kinds of action: drag, click, slider-keys, type, paste-other, "
                             "paste-own, copy, copy-css, undo, help-about, readable, menu\n");
        return 2;
    }

    Soak soak;
    soak.random.seed(seed);
    if (!soak.seat.connect(kOutput))
        return 1;
    const QByteArray ask = QFile::encodeName(work + QStringLiteral("/ask"));
    const QByteArray answer = QFile::encodeName(work + QStringLiteral("/answer"));
    if (mkfifo(ask.constData(), 0600) != 0 || mkfifo(answer.constData(), 0600) != 0) {
        std::perror("the heap probe's FIFOs");
        return 1;
    }
    // Opened for reading and writing, so that neither end waits for the other to open.
    soak.ask = open(ask.constData(), O_RDWR | O_CLOEXEC);
    soak.answer = open(answer.constData(), O_RDWR | O_CLOEXEC);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QString::fromLocal8Bit(argv[2]));
    environment.insert(QStringLiteral("PLIX_HEAP_PROBE"), work);
    soak.program.setProcessEnvironment(environment);
    soak.program.setStandardOutputFile(work + QStringLiteral("/program.log"));
    soak.program.setStandardErrorFile(work + QStringLiteral("/program.log"));
    soak.program.start(program, {});
    if (!soak.program.waitForStarted()) {
        std::fprintf(stderr, "%s does not start\n", argv[1]);
        return 1;
    }
    View main;
    if (!WaitUntil([&] { return (main = FindView(kMainTitle)).id; })) {
        std::fprintf(stderr, "the main window never came\n");
        return 1;
    }
    // The program's own process, where PROGRAM is a wrapper that starts it (heaptrack).
    soak.pid = main.pid;
    // Sway places the window again once it has its size and frame: it is where it stays once
    // two looks agree.
    Settle(soak);
    WaitUntil([&] {
        const QRect before = FindView(kMainTitle).client;
        usleep(100000);
        return (soak.main = FindView(kMainTitle).client) == before;
    });

    std::printf("%s on sway, seed %u, %d actions of %s\n%8s %10s %10s %10s\n", argv[1], seed,
                actions, qPrintable(chosen.join(QStringLiteral(", "))), "actions", "RSS MiB",
                "anon MiB", "heap MiB");
    std::map<int, Figures> figures;
    Checkpoint(soak, 0, figures);
    std::map<QString, int> done;
    for (int action = 1; action <= actions; ++action) {
        int pick = soak.random.bounded(total);
        QString kind;
        for (const auto& [name, weight] : mix)
            if ((pick -= weight) < 0) {
                kind = name;
                break;
            }
        Act(soak, kind);
        ++done[kind];
        if (!Running(soak.pid)) {
            QFile log(work + QStringLiteral("/program.log"));
            log.open(QIODevice::ReadOnly);
            std::fprintf(stderr, "the program ended at action %d (%s), status %d:\n%s\n", action,
                         qPrintable(kind), soak.program.exitCode(),
                         log.readAll().right(2000).constData());
            return 1;
        }
        if (action % every == 0)
            Checkpoint(soak, action, figures);
    }

    for (const auto& [name, count] : done)
        std::printf("%s %d  ", qPrintable(name), count);
    std::printf("\ncopies not seen on the clipboard: %d; Help or About windows not seen to open "
                "or close: %d\n",
                soak.copiesMissed, soak.windowsMissed);
    // Warm-up: the first fifth of the run, or the first checkpoint.
    const auto from = figures.lower_bound(std::max(every, actions / 5));
    const auto to = std::prev(figures.end());
    if (from != figures.end() && from->first < to->first) {
        const double per = 10000.0 / double(to->first - from->first);
        std::printf("growth per 10,000 actions from %d to %d: RSS %+.2f MiB, anon %+.2f MiB, "
                    "heap %+.2f MiB\n",
                    from->first, to->first, (to->second.resident - from->second.resident) * per,
                    (to->second.anonymous - from->second.anonymous) * per,
                    (to->second.heap - from->second.heap) * per);
    }
    // Closed as a person closes it, so that a wrapper such as heaptrack sees a whole run.
    Run(QStringLiteral("swaymsg"),
        {QStringLiteral("[con_id=%1] kill").arg(FindView(kMainTitle).id)});
    if (!soak.program.waitForFinished(60000)) {
        soak.program.terminate();
        soak.program.waitForFinished(5000);
    }
    return 0;
}
