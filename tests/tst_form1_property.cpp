// Thousands of random user actions on the main window; after every one the window must still
// tell the truth about its colors.
#include "model/bodytag.h"
#include "tests/support/form1fixture.h"
#include "tests/support/sliderdriver.h"
#include "toolkit/program.h"

#include <QClipboard>
#include <QRandomGenerator>
#include <QRegularExpression>

using namespace plix;
using plix::test::ColorOf;
using plix::test::Form1Fixture;
using plix::test::SliderDriver;

// Drives one window through a long pseudo-random sequence: act() performs a single action, and the
// test slot then compares sliders, fields and preview labels with the form's current colors. The
// sequence depends on the seed alone, so a reported seed replays it.
class TestForm1Property : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyProgramAppearance(); }
    void randomActionsKeepEverythingInStep();

private:
    // Performs one action and describes it in did. The text is set before the action runs, so it
    // names the right one if a check inside fails.
    void act(Form1Fixture& f, QRandomGenerator& random, QString& did);
    static QString RandomText(QRandomGenerator& random);
};

QString TestForm1Property::RandomText(QRandomGenerator& random) {
    static const QString pieces[] = {
        QStringLiteral("0"),   QStringLiteral("7"),    QStringLiteral("25"),
        QStringLiteral("255"), QStringLiteral("256"),  QStringLiteral("007"),
        QStringLiteral("-1"),  QStringLiteral(" "),    QStringLiteral("a"),
        QStringLiteral("1e2"), QStringLiteral("0x1"),  QStringLiteral("\u0663"),
        QStringLiteral("999"), QStringLiteral("1234"), QStringLiteral(""),
        QStringLiteral("12\n")};
    return pieces[random.bounded(int(std::size(pieces)))];
}

void TestForm1Property::act(Form1Fixture& f, QRandomGenerator& random, QString& did) {
    // Group and component are drawn even for actions that don't use them, such as copy. Adding,
    // removing or reordering draws gives a seed a different sequence.
    const int group = random.bounded(kGroupCount);
    const int component = random.bounded(kComponentCount);
    VSlider* slider = f.slider(group, component);
    NumberField* field = f.field(group, component);
    SliderDriver driver(slider);
    const QString where = field->objectName();
    // The bound is exclusive, so 11 gives cases 0 to 10. A new case needs a higher bound or it
    // will not be reached.
    switch (random.bounded(11)) {
    case 0: {
        const QString text = RandomText(random);
        did = QStringLiteral("type %1 over %2").arg(text, where);
        f.typeOver(field, text);
        break;
    }
    case 1: {
        const QString digit = QString::number(random.bounded(10));
        did = QStringLiteral("type %1 at the end of %2").arg(digit, where);
        field->setFocus();
        // Moves the cursor to the end without selecting, so the digit is appended: 7 typed after
        // "25" attempts 257, which must not remain in the field.
        field->end(false);
        plix::test::TypeText(field, digit);
        break;
    }
    case 2:
        did = QStringLiteral("backspace in %1").arg(where);
        field->setFocus();
        field->end(false);
        QTest::keyClick(field, Qt::Key_Backspace);
        break;
    case 3: {
        const QString text = RandomText(random);
        did = QStringLiteral("paste %1 over %2").arg(text, where);
        f.pasteOver(field, text);
        break;
    }
    case 4:
        did = QStringLiteral("lower arrow of %1").arg(slider->objectName());
        driver.clickLowerArrow();
        break;
    case 5:
        did = QStringLiteral("upper arrow of %1").arg(slider->objectName());
        driver.clickUpperArrow();
        break;
    case 6:
        did = QStringLiteral("track of %1").arg(slider->objectName());
        if (random.bounded(2))
            driver.clickTrackBelowThumb();
        else
            driver.clickTrackAboveThumb();
        break;
    case 7: {
        static const Qt::Key keys[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                       Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        const Qt::Key key = keys[random.bounded(int(std::size(keys)))];
        did = QStringLiteral("key %1 on %2").arg(int(key)).arg(slider->objectName());
        slider->setFocus();
        QTest::keyClick(slider, key);
        break;
    }
    case 8: {
        // The upper bound is exclusive, so each offset lies between -120 and 119.
        const int a = random.bounded(-120, 120), b = random.bounded(-120, 120);
        did = QStringLiteral("drag %1 by %2 then %3").arg(slider->objectName()).arg(a).arg(b);
        driver.dragThumb({a, b}, [] {});
        break;
    }
    case 9:
        did = QStringLiteral("select all and delete in %1").arg(where);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        break;
    case 10:
        did = QStringLiteral("copy");
        f.clickCopy();
        // A failing QCOMPARE returns from act() only, not from the test slot, which is why the
        // caller asks currentTestFailed() after each action.
        QCOMPARE(f.clipboardText(),
                 QString::fromStdString(BuildBodyTag(f.form().CurrentBodyColors())));
        break;
    }
}

void TestForm1Property::randomActionsKeepEverythingInStep() {
    // Without PLIX_SEED the seed is fixed, so ordinary runs repeat the same actions. A value that
    // isn't a number is read as 0.
    const quint32 seed = qEnvironmentVariableIsSet("PLIX_SEED")
                             ? quint32(qEnvironmentVariableIntValue("PLIX_SEED"))
                             : 20261222u;
    QRandomGenerator random(seed);
    // One window serves all 4000 steps and its state accumulates, so a failure at a late step may
    // need the steps before it to reproduce.
    Form1Fixture f;
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
    QString did;
    for (int step = 0; step < 4000; ++step) {
        act(f, random, did);
        if (QTest::currentTestFailed()) {
            qWarning("seed %u (PLIX_SEED), step %d: %s", seed, step, qPrintable(did));
            return;
        }
        // Captures by reference, so the message carries the current step and action.
        const auto context = [&] {
            return QStringLiteral("seed %1 (PLIX_SEED), step %2: %3").arg(seed).arg(step).arg(did);
        };
        const BodyColors colors = f.form().CurrentBodyColors();
        for (int g = 0; g < kGroupCount; ++g) {
            for (int c = 0; c < kComponentCount; ++c) {
                const int value = f.slider(g, c)->value();
                QVERIFY2(value >= 0 && value <= 255, qPrintable(context()));
                const QString text = f.field(g, c)->text();
                // A field may be empty, as after select all and delete, while its slider keeps a
                // value. Otherwise it must hold one to three ASCII digits equal to the slider:
                // "25" needs 25, and "256" can't pass because sliders end at 255.
                QVERIFY2(text.isEmpty() || (digits.match(text).hasMatch() && text.toInt() == value),
                         qPrintable(context() + QStringLiteral(": %1 holds \"%2\", slider %3")
                                                    .arg(f.field(g, c)->objectName(), text)
                                                    .arg(value)));
            }
        }
        const QList<ColorLabel*> labels = f.previewLabels();
        // Color 0 is the background shared by the four labels, so label l takes its text color
        // from l + 1: labels[1] must show colors[2].
        for (int l = 0; l < 4; ++l) {
            QVERIFY2(labels[l]->backColor() == ColorOf(colors[0]), qPrintable(context()));
            // The text label keeps the toolkit's default until its group first moves; the default
            // is black, as the group starts.
            QVERIFY2(labels[l]->foreColor() == ColorOf(colors[l + 1]), qPrintable(context()));
        }
    }
}

QTEST_MAIN(TestForm1Property)
#include "tst_form1_property.moc"
