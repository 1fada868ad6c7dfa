// A few thousand random clicks and keystrokes on the real main window, from a printed seed
// (PLIX_SEED repeats a run): the program must stay alive and keep telling the truth.
#include "colorgroup.h"
#include "groupcontrols.h"
#include "desktop.h"
#include "layoutplaces.h"
#include "programtexts.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using plix::e2e::Desktop;
using plix::e2e::Run;
using plix::e2e::WaitUntil;

using plix::e2e::kMainTitle;

using plix::e2e::kAboutTitle;
using plix::e2e::kHelpTitle;

namespace {

using plix::e2e::LayoutWindow;
using plix::e2e::PlaceOf;
const QRect kClientArea = plix::e2e::ClientArea(LayoutWindow::Main);
const QRect kExitButton = PlaceOf(LayoutWindow::Main, "exit");
const QPoint kCopy = PlaceOf(LayoutWindow::Main, "copy").center();

QPoint FieldAt(int group, int component) {
    return PlaceOf(LayoutWindow::Main, plix::kGroupControls[group].fieldNames[component].data())
        .center();
}
QRect SliderPlace(int slider) {
    return PlaceOf(LayoutWindow::Main,
                   plix::kGroupControls[slider / 3].sliderNames[slider % 3].data());
}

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
    Desktop desktop;
    desktop.startProgram();
    const quint64 window = desktop.waitForWindow(kMainTitle);
    QVERIFY(window);
    const QString id = QString::number(window);

    // The actions go out in batches, one xdotool command each, as fast as a busy user.
    QStringList batch;
    auto flush = [&] {
        if (!batch.isEmpty())
            Run(QStringLiteral("xdotool"), batch);
        batch.clear();
    };
    const auto n = [](int v) {
        return QString::number(v);
    };
    for (int step = 0; step < 3000; ++step) {
        const int action = random.bounded(100);
        if (action < 35) {
            QPoint at;
            do
                at = QPoint(random.bounded(kClientArea.width()),
                            random.bounded(kClientArea.height()));
            while (kExitButton.contains(at));
            batch << QStringLiteral("mousemove") << QStringLiteral("--window") << id << n(at.x())
                  << n(at.y()) << QStringLiteral("click") << QStringLiteral("--delay")
                  << QStringLiteral("1") << QStringLiteral("1");
        } else if (action < 40) {
            // A drag on one of the fifteen sliders.
            const QRect slider = SliderPlace(random.bounded(15));
            const int x = slider.center().x();
            // From somewhere on the bar to anywhere up and down the window, past its ends too.
            batch << QStringLiteral("mousemove") << QStringLiteral("--window") << id << n(x)
                  << n(slider.top() + 16 + random.bounded(slider.height() - 32))
                  << QStringLiteral("mousedown") << QStringLiteral("1")
                  << QStringLiteral("mousemove") << QStringLiteral("--window") << id << n(x)
                  << n(10 + random.bounded(kClientArea.height() - 20)) << QStringLiteral("mouseup")
                  << QStringLiteral("1");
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
            batch << QStringLiteral("key") << QStringLiteral("--delay") << QStringLiteral("1")
                  << QString::fromLatin1(kKeys[random.bounded(int(std::size(kKeys)))]);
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
    for (const QString& title : {kHelpTitle, kAboutTitle})
        if (const quint64 other = desktop.findWindow(title))
            desktop.closeByFrame(other);
    QVERIFY(WaitUntil(
        [&] { return !desktop.findWindow(kHelpTitle) && !desktop.findWindow(kAboutTitle); }));
    desktop.focus(window);
    // The tag first: reading the fields below may type into an empty one.
    const QString sentinel = QStringLiteral("(nothing selected)");
    desktop.setClipboardText(sentinel);
    desktop.click(window, kCopy);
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
        if (text == sentinel) {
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
