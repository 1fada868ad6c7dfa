// A few thousand random clicks and keystrokes on the real main window, from a printed seed
// (PLIX_SEED repeats a run), on the desktop PLIX_E2E_DESKTOP chooses: the program must stay alive
// and keep telling the truth.
#include "desktopdriver.h"
#include "e2etools.h"
#include "layoutplaces.h"
#include "mainwindowsteps.h"
#include "programfacts.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using plix::e2e::CopyButton;
using plix::e2e::DesktopDriver;
using plix::e2e::FieldAt;
using plix::e2e::SliderPlace;
using plix::e2e::WaitUntil;

using plix::e2e::kAboutTitle;
using plix::e2e::kHelpTitle;
using plix::e2e::kMainPlace;
using plix::e2e::kMainTitle;

using Gesture = DesktopDriver::Gesture;

namespace {

using plix::e2e::LayoutWindow;
using plix::e2e::PlaceOf;
const QRect kExitButton = PlaceOf(LayoutWindow::Main, "exit");

// Space and Return are left out: on a focused Exit button they end the program, as they should.
const char* const kKeys[] = {"0",         "1",      "2",      "5",         "7",      "9",
                             "a",         "e",      "x",      "minus",     "plus",   "period",
                             "BackSpace", "Delete", "Tab",    "shift+Tab", "Up",     "Down",
                             "Prior",     "Next",   "Home",   "End",       "Escape", "ctrl+a",
                             "ctrl+v",    "ctrl+z", "ctrl+x", "ctrl+c",    "Left",   "Right"};

const char* const kClipboardJunk[] = {"300",  "abc", "12",  "-1",       "007",
                                      "2555", " 9",  "1e2", "\xd9\xa3", "255"};

} // namespace

class TestEndToEndStress : public QObject {
    Q_OBJECT

private slots:
    void randomClicksAndKeys();
};

void TestEndToEndStress::randomClicksAndKeys() {
    const quint32 seed = qEnvironmentVariableIsSet("PLIX_SEED")
                             ? quint32(qEnvironmentVariableIntValue("PLIX_SEED"))
                             : quint32(QRandomGenerator::global()->bounded(1000000));
    qInfo("seed %u (set PLIX_SEED to repeat this run)", seed);
    QRandomGenerator random(seed);
    const std::unique_ptr<DesktopDriver> driver = DesktopDriver::FromEnvironment();
    DesktopDriver& desktop = *driver;
    QVERIFY2(desktop.start(), "the desktop starts");
    const qint64 window = desktop.startProgram();
    QVERIFY2(window, "the main window takes input");
    const QSize client = kMainPlace.size();

    // The actions go out in batches, in one go where the desktop can, as fast as a busy user.
    QList<Gesture> batch;
    auto flush = [&] {
        if (!batch.isEmpty())
            desktop.perform(window, batch);
        batch.clear();
    };
    for (int step = 0; step < 3000; ++step) {
        const int action = random.bounded(100);
        if (action < 35) {
            QPoint at;
            do
                at = QPoint(random.bounded(client.width()), random.bounded(client.height()));
            while (kExitButton.contains(at));
            batch << Gesture{.kind = Gesture::Kind::Click, .at = at};
        } else if (action < 40) {
            // A drag on one of the fifteen sliders.
            const int index = random.bounded(15);
            const QRect slider = SliderPlace(index / 3, index % 3);
            const int x = slider.center().x();
            // From somewhere on the bar to anywhere up and down the window, past its ends too.
            batch << Gesture{.kind = Gesture::Kind::Drag,
                             .at = {x, slider.top() + 16 + random.bounded(slider.height() - 32)},
                             .to = {x, 10 + random.bounded(client.height() - 20)}};
        } else if (action < 42) {
            flush();
            // A click on Copy sent just before may reach the program only now, on a busy
            // machine, and take the clipboard back; the junk is offered again then.
            const QString junk =
                QString::fromUtf8(kClipboardJunk[random.bounded(int(std::size(kClipboardJunk)))]);
            bool offered = false;
            for (int attempt = 0; attempt < 3 && !offered; ++attempt)
                offered = desktop.offerClipboardText(junk);
            QVERIFY2(offered, "another program offers the junk on the clipboard");
        } else {
            batch << Gesture{.kind = Gesture::Kind::Keys,
                             .keys =
                                 QString::fromLatin1(kKeys[random.bounded(int(std::size(kKeys)))])};
        }
        if (step % 25 == 24) {
            flush();
            desktop.focus(window); // keys go to the main window, not a Help or About left open
        }
        if (step % 250 == 0)
            QVERIFY2(desktop.programRunning(), qPrintable(QStringLiteral("step %1").arg(step)));
    }
    flush();
    QVERIFY2(desktop.programRunning(), "alive after the run");

    // Put away what the clicks opened, then read every field as a person would: select, copy.
    // On a slow machine clicks sent before may reach the program only now and open Help or About
    // again after its close, so whatever is open is closed until nothing is.
    QVERIFY(WaitUntil([&] {
        bool noneOpen = true;
        for (const QString& title : {kHelpTitle, kAboutTitle}) {
            for (const qint64 other : desktop.windowsTitled(title)) {
                desktop.closeByFrame(other);
                noneOpen = false;
            }
        }
        return noneOpen;
    }));
    desktop.focus(window);
    // The tag first: reading the fields below may type into an empty one.
    const QString sentinel = QStringLiteral("(nothing selected)");
    desktop.setClipboardText(sentinel);
    desktop.click(window, CopyButton());
    QString tag;
    if (!WaitUntil([&] { return !(tag = desktop.clipboardText()).isEmpty() && tag != sentinel; }))
        qWarning("the program has %s", desktop.programRunning() ? "not answered" : "ended");
    QVERIFY2(tag != sentinel, "Copy answers");
    auto copyField = [&](int i, const QString& keys) {
        desktop.setClipboardText(sentinel);
        desktop.click(window, FieldAt(i / 3, i % 3));
        desktop.key(keys);
        QString text;
        WaitUntil([&] { return (text = desktop.clipboardText()) != sentinel; }, 2000);
        return text;
    };
    QStringList fields;
    for (int i = 0; i < 15; ++i) {
        QString text = copyField(i, QStringLiteral("ctrl+a ctrl+c"));
        // Ctrl+C with nothing selected copies the tag, as Copy to Clipboard does: an empty field.
        if (text == sentinel || text.startsWith(QLatin1String("<body "))) {
            // Nothing to copy is an empty field; anything else typed after it would show.
            QCOMPARE(copyField(i, QStringLiteral("End 1 ctrl+a ctrl+c")), QStringLiteral("1"));
            text.clear();
        }
        fields << text;
    }
    static const QRegularExpression shape(
        QStringLiteral("^<body bgcolor=#([0-9A-F]{6}) text=#([0-9A-F]{6}) link=#([0-9A-F]{6}) "
                       "vlink=#([0-9A-F]{6}) alink=#([0-9A-F]{6})></body>$"));
    const QRegularExpressionMatch match = shape.match(tag);
    QVERIFY2(match.hasMatch(), qPrintable(tag));
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
    for (int i = 0; i < 15; ++i) {
        const int slider = match.captured(i / 3 + 1).mid((i % 3) * 2, 2).toInt(nullptr, 16);
        const QString& text = fields[i];
        QVERIFY2(text.isEmpty() || (digits.match(text).hasMatch() && text.toInt() == slider),
                 qPrintable(QStringLiteral("seed %1: field %2 holds \"%3\", its slider %4")
                                .arg(seed)
                                .arg(i)
                                .arg(text)
                                .arg(slider)));
    }
}

QTEST_GUILESS_MAIN(TestEndToEndStress)
#include "tst_e2e_stress.moc"
