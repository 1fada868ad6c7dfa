// The windows under desktops the program does not control: a platform theme with a dark
// scheme, a theme that sets a large font, and a machine whose only fonts are DejaVu. Which one
// is chosen by PLIX_DESKTOP before the application object exists, as a user's session would.
#include "info_windows/form2.h"
#include "info_windows/form3.h"
#include "main_window/form1.h"
#include "main_window/form1layout.h"
#include "tests/support/desktopenvironment.h"
#include "tests/support/textfit.h"
#include "tests/support/visionmark.h"
#include "tests/support/windowlook.h"
#include "toolkit/appearance/programfont.h"
#include "toolkit/controls/colorlabel.h"
#include "toolkit/controls/numberfield.h"
#include "toolkit/controls/pushbutton.h"
#include "toolkit/program.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <functional>
#include <memory>

using namespace plix;
using plix::test::DesktopEnvironment;

Q_DECLARE_METATYPE(plix::VisionDeficiency)

namespace {

struct WindowUnderTest {
    std::function<std::unique_ptr<FixedWindow>()> make;
    std::vector<ControlSpec> controls;
};

WindowUnderTest Window(const QString& name) {
    if (name == QLatin1String("Form1"))
        return {[] { return std::make_unique<Form1>(); }, Form1Controls()};
    if (name == QLatin1String("Form2"))
        return {[] { return std::make_unique<Form2>(); }, Form2Controls()};
    return {[] { return std::make_unique<Form3>(); }, Form3Controls()};
}

void AddWindowRows() {
    QTest::addColumn<QString>("window");
    for (const char* name : {"Form1", "Form2", "Form3"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Shown, painted and past every settings change a platform theme makes after the start.
std::unique_ptr<FixedWindow> Shown(const QString& name) {
    std::unique_ptr<FixedWindow> window = Window(name).make();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("window not exposed");
    QTest::qWait(50);
    return window;
}

} // namespace

class TestDesktopLook : public QObject {
    Q_OBJECT

public:
    explicit TestDesktopLook(const DesktopEnvironment& desktop)
        : desktop_(desktop) {}

private slots:
    void initTestCase();
    void fontsAreTheLayouts_data() { AddWindowRows(); }
    void fontsAreTheLayouts();
    void textsFitTheirBoxes_data() { AddWindowRows(); }
    void textsFitTheirBoxes();
    void previewIsTheTag();
    void fieldsShowWholeNumbers();
    void helpTextEndsInside();
    void visionMarkFits_data();
    void visionMarkFits();

private:
    const DesktopEnvironment& desktop_;
};

void TestDesktopLook::initTestCase() {
    ApplyProgramAppearance();
    // The theme must really be in force, or every check below proves nothing.
    auto window = Shown(QStringLiteral("Form1"));
    const QString name = desktop_.name();
    if (desktop_.isDark())
        QVERIFY2(QApplication::palette().color(QPalette::Window).lightness() < 96,
                 "the dark scheme did not take hold");
    if (name == QLatin1String("qt6ct-large-font"))
        QCOMPARE(QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF(), 14.0);
    if (name == QLatin1String("dejavu-only"))
        QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("DejaVu Sans"));
}

void TestDesktopLook::fontsAreTheLayouts() {
    QFETCH(QString, window);
    auto shown = Shown(window);
    for (const ControlSpec& spec : Window(window).controls) {
        auto* widget = shown->findChild<QWidget*>(spec.name);
        QVERIFY2(widget, qPrintable(spec.name));
        const QFont wanted = ProgramFont(spec.font.value_or(DefaultFontSpec()));
        const QFont font = widget->font();
        QVERIFY2(font.family() == wanted.family() && font.pointSizeF() == wanted.pointSizeF() &&
                     font.bold() == wanted.bold() && font.italic() == wanted.italic(),
                 qPrintable(spec.name + QLatin1String(": ") + font.toString()));
    }
}

void TestDesktopLook::textsFitTheirBoxes() {
    QFETCH(QString, window);
    QCOMPARE(test::TextsThatDoNotFit(Shown(window).get()), QStringList());
}

void TestDesktopLook::previewIsTheTag() {
    auto form = Shown(QStringLiteral("Form1"));
    const QImage picture = form->grab().toImage();
    const auto controls = Form1Controls();
    QCOMPARE(test::CaptionInkIsBlack(picture, ControlPlace(controls, QStringLiteral("txtcolor"))),
             QString());
    for (const char* line : {"Line1", "Line2"})
        QCOMPARE(test::LineIsBlack(picture, ControlPlace(controls, QString::fromLatin1(line))),
                 QString());
}

void TestDesktopLook::fieldsShowWholeNumbers() {
    auto form = Shown(QStringLiteral("Form1"));
    const auto controls = Form1Controls();
    const QImage picture = form->grab().toImage();
    int checked = 0;
    for (const ControlSpec& spec : controls) {
        if (spec.kind != ControlKind::NumberField || spec.caption != QLatin1String("255"))
            continue;
        QCOMPARE(test::ShowsThreeWholeDigits(picture, ControlPlace(controls, spec.name)),
                 QString());
        ++checked;
    }
    QVERIFY(checked > 0);
}

void TestDesktopLook::visionMarkFits_data() {
    QTest::addColumn<VisionDeficiency>("deficiency");
    QTest::newRow("protanopia") << VisionDeficiency::Protanopia;
    QTest::newRow("deuteranopia") << VisionDeficiency::Deuteranopia;
    QTest::newRow("tritanopia") << VisionDeficiency::Tritanopia;
    QTest::newRow("achromatopsia") << VisionDeficiency::Achromatopsia;
}

// The name of the deficiency fits below the caption at the desktop's font and scale.
void TestDesktopLook::visionMarkFits() {
    QFETCH(VisionDeficiency, deficiency);
    auto form = Shown(QStringLiteral("Form1"));
    QCOMPARE(test::VisionMarkFault(*static_cast<Form1*>(form.get()), deficiency), QString());
}

void TestDesktopLook::helpTextEndsInside() {
    auto help = Shown(QStringLiteral("Form3"));
    QCOMPARE(test::TextEndsInside(help->grab().toImage(),
                                  ControlPlace(Form3Controls(), QStringLiteral("Label4"))),
             QString());
}

int main(int argc, char* argv[]) {
    const DesktopEnvironment desktop(qEnvironmentVariable("PLIX_DESKTOP", QStringLiteral("plain")));
    desktop.applyToThisProcess();
    QApplication app(argc, argv);
    TestDesktopLook test(desktop);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop_look.moc"
