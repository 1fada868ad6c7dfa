// The real program on the desktops people run, each reproduced in a private folder: GNOME's
// dark style through Qt's GTK theme, qt6ct with a dark scheme and with a large font, a machine
// with DejaVu as its only fonts; at 1x and 2x (Qt's own scale factor), on the desktop
// PLIX_E2E_DESKTOP chooses. Each window is looked at from outside, and compared with the same
// window drawn where the program could not limit fontconfig to the faces it draws with.
#include "desktopdriver.h"
#include "e2etools.h"
#include "info_windows/form2.h"
#include "info_windows/form3.h"
#include "main_window/form1layout.h"
#include "programfacts.h"
#include "tests/support/desktopenvironment.h"
#include "tests/support/windowlook.h"

#include <QDir>
#include <QTest>

using plix::ControlKind;
using plix::ControlPlace;
using plix::ControlSpec;
using plix::e2e::DesktopDriver;
using plix::test::DesktopEnvironment;

using plix::e2e::kAboutTitle;
using plix::e2e::kHelpTitle;
using plix::e2e::kMainTitle;

namespace {

// A control's middle in device pixels of its window's client area, from the window's layout.
QPoint Middle(const std::vector<ControlSpec>& controls, const char* name, int scale) {
    return ControlPlace(controls, QString::fromLatin1(name)).center() * scale;
}

} // namespace

class TestEndToEndDesktops : public QObject {
    Q_OBJECT

private slots:
    void windowsLookRight_data();
    void windowsLookRight();

private:
    struct Pictures {
        QImage main, help, about;
    };
    // Starts the program, opens Help and About from the main window, checks what each shows and
    // gives the three pictures.
    Pictures lookAtAll(const DesktopEnvironment& desktopEnvironment, int scale, const QString& run);
    // Brings the window to the front and gives its picture, at the scale it was drawn at.
    QImage look(DesktopDriver& desktop, qint64 window, int scale, const QString& name);
};

void TestEndToEndDesktops::windowsLookRight_data() {
    QTest::addColumn<QString>("environment");
    QTest::addColumn<int>("scale");
    for (const QString& name : DesktopEnvironment::Names())
        for (int scale : {1, 2})
            QTest::addRow("%s at %dx", qPrintable(name), scale) << name << scale;
}

QImage TestEndToEndDesktops::look(DesktopDriver& desktop, qint64 window, int scale,
                                  const QString& name) {
    // A window under another shows the other where it is covered; with no window manager, black.
    desktop.raise(window);
    if (!desktop.waitForPainted(window))
        qWarning("%s never settled", qPrintable(name));
    QImage picture = desktop.grab(window);
    picture.setDevicePixelRatio(scale);
    plix::e2e::KeepForLooking(
        picture, QStringLiteral("%1 %2").arg(QString::fromLatin1(QTest::currentDataTag()), name));
    return picture;
}

void TestEndToEndDesktops::windowsLookRight() {
    QFETCH(QString, environment);
    QFETCH(int, scale);
    const DesktopEnvironment desktopEnvironment(environment);
    const Pictures drawn = lookAtAll(desktopEnvironment, scale, QStringLiteral("drawn faces"));
    if (QTest::currentTestFailed())
        return;
    // The same desktop where the program's choice of faces is overruled: every pixel the same.
    desktopEnvironment.letEveryFaceThrough();
    const Pictures everyFace = lookAtAll(desktopEnvironment, scale, QStringLiteral("every face"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(drawn.main == everyFace.main);
    QVERIFY(drawn.help == everyFace.help);
    QVERIFY(drawn.about == everyFace.about);
}

TestEndToEndDesktops::Pictures
TestEndToEndDesktops::lookAtAll(const DesktopEnvironment& desktopEnvironment, int scale,
                                const QString& run) {
    Pictures pictures;
    const std::unique_ptr<DesktopDriver> driver = DesktopDriver::FromEnvironment();
    DesktopDriver& desktop = *driver;
    [&] {
        QVERIFY2(desktop.start(), "the desktop starts");
    }();
    if (QTest::currentTestFailed())
        return pictures;
    // A pointer left over a button from an earlier run would light it up.
    desktop.parkPointer();
    QProcessEnvironment variables = desktopEnvironment.applyTo(desktop.clientEnvironment());
    variables.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    // Pictures of the windows as they first show, before anyone has touched them.
    desktop.launchProgramIn(variables);

    const auto main = plix::Form1Controls();
    const qint64 form1 = desktop.waitForWindow(kMainTitle);
    [&] {
        QVERIFY(form1);
    }();
    if (!form1)
        return pictures;
    const QImage mainPicture = look(desktop, form1, scale, run + QStringLiteral(" main"));
    pictures.main = mainPicture;
    [&] {
        QCOMPARE(plix::test::CaptionInkIsBlack(mainPicture,
                                               ControlPlace(main, QStringLiteral("txtcolor"))),
                 QString());
        for (const char* line : {"Line1", "Line2"})
            QCOMPARE(
                plix::test::LineIsBlack(mainPicture, ControlPlace(main, QString::fromLatin1(line))),
                QString());
        for (const ControlSpec& spec : main)
            if (spec.kind == ControlKind::NumberField && spec.caption == QLatin1String("255"))
                QCOMPARE(
                    plix::test::ShowsThreeWholeDigits(mainPicture, ControlPlace(main, spec.name)),
                    QString());
    }();

    desktop.click(form1, Middle(main, "Help", scale));
    const qint64 help = desktop.waitForWindow(kHelpTitle);
    [&] {
        QVERIFY(help);
    }();
    if (!help)
        return pictures;
    const QImage helpPicture = look(desktop, help, scale, run + QStringLiteral(" help"));
    pictures.help = helpPicture;
    [&] {
        for (const ControlSpec& spec : plix::Form3Controls())
            if (spec.kind == ControlKind::Label)
                QCOMPARE(plix::test::TextEndsInside(helpPicture,
                                                    ControlPlace(plix::Form3Controls(), spec.name)),
                         QString());
    }();

    desktop.raise(form1);
    desktop.click(form1, Middle(main, "about", scale));
    const qint64 about = desktop.waitForWindow(kAboutTitle);
    [&] {
        QVERIFY(about);
    }();
    if (!about)
        return pictures;
    const QImage aboutPicture = look(desktop, about, scale, run + QStringLiteral(" about"));
    pictures.about = aboutPicture;
    [&] {
        const auto aboutControls = plix::Form2Controls();
        for (const ControlSpec& spec : aboutControls)
            if (spec.kind == ControlKind::Label && !spec.caption.trimmed().isEmpty())
                QVERIFY2(
                    plix::test::TextEndsInside(aboutPicture, ControlPlace(aboutControls, spec.name))
                        .isEmpty(),
                    qPrintable(spec.name));
    }();

    desktop.closeByFrame(form1);
    desktop.closeByFrame(help);
    desktop.closeByFrame(about);
    [&] {
        QVERIFY(desktop.waitForProgramExit());
    }();
    return pictures;
}

QTEST_GUILESS_MAIN(TestEndToEndDesktops)
#include "tst_e2e_desktops.moc"
