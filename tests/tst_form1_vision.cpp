// Simulate Color Vision on the main window: the submenu of the preview labels, the labels painted
// in the colors as seen while every control, note and copied text keeps the real ones, the
// deficiency's name in the Alink label, and the notes' figures as seen.
#include "model/bodytag.h"
#include "model/contrast.h"
#include "tests/support/contextmenu.h"
#include "tests/support/form1fixture.h"
#include "tests/support/visionmark.h"
#include "toolkit/program.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QTest>

#include <memory>

using namespace plix;
using plix::test::ContextMenuActions;
using plix::test::Form1Fixture;

// Qt Test builds a fresh window for each test and each data row, and most tests load colors by
// pasting a body tag before they switch the simulation on. What has to stay the same (colors,
// notes, pictures) is read before the switch, and what has to change is worked out with
// VisionSimulation or spelled out, then compared with grabbed pixels and tooltips. The simulation
// is set either through the labels' submenu or directly on the form, and both ways must lead to
// one shared state. The declaration here lets a VisionDeficiency travel in a data column.
Q_DECLARE_METATYPE(plix::VisionDeficiency)

namespace {

// In the order of the color groups, shifted by one: group 0 is the background and has no entry, so
// the label of group 2, the link, is at index 1.
const char* const kPreviewLabels[] = {"txtcolor", "txtcolor2", "txtcolor3", "txtcolor4"};

// Menu texts may carry an ampersand before their shortcut letter; taking it out lets a test name
// an entry by its words alone. The copy made for the parameter is the one changed.
QString Plain(QString text) {
    return text.remove(u'&');
}

// Gives the first match, or null when no entry has that text.
QAction* Entry(const QList<QAction*>& actions, const QString& text) {
    for (QAction* action : actions)
        if (Plain(action->text()) == text)
            return action;
    return nullptr;
}

// Alpha is dropped. The casts are needed because braces refuse an implicit narrowing from the ints
// that QColor returns, which lie between 0 and 255.
Rgb RgbOf(const QColor& color) {
    return {static_cast<Component>(color.red()), static_cast<Component>(color.green()),
            static_cast<Component>(color.blue())};
}

// One fixed format for all pictures, since comparing two QImages takes their formats into account
// as well as their pixels.
QImage Grab(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A page of colors that a deficiency changes: cream, black text, a red link, purple and orange.
const QString kPalette =
    QStringLiteral("<body bgcolor=#FFFAE6 text=#000000 link=#EE0000 vlink=#551A8B alink=#FF8C00>");

} // namespace

class TestForm1Vision : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyProgramAppearance(); }
    // Runs before each test and each data row, so a simulation or a paste left by one never
    // reaches the next.
    void init() { f_ = std::make_unique<Form1Fixture>(); }
    void cleanup() { f_.reset(); }

    void eachLabelOffersTheFiveChoices_data();
    void eachLabelOffersTheFiveChoices();
    void choicesReachScreenReadersAsCheckable();
    void labelsPaintTheColorsAsSeen_data();
    void labelsPaintTheColorsAsSeen();
    void greysPaintAsWithNormalVision();
    void normalVisionPaintsTheWindowAsBefore();
    void notesGiveTheFiguresAsSeen();
    void markFitsItsStrip_data();
    void markFitsItsStrip();
    void markIsWhiteOnADarkBackground();

private:
    QMenu* visionMenu(const char* label);
    void paste(const QString& tag);
    std::unique_ptr<Form1Fixture> f_;
};

// Opens the label's context menu anew at each call. Null means that the entry is missing or has no
// submenu, which the callers check before use.
QMenu* TestForm1Vision::visionMenu(const char* label) {
    QAction* entry =
        Entry(ContextMenuActions(f_->label(label)), QStringLiteral("Simulate Color Vision"));
    return entry ? entry->menu() : nullptr;
}

// The paste goes into the background's red field, yet the whole tag is taken: after it the link's
// red field shows the link's own value.
void TestForm1Vision::paste(const QString& tag) {
    f_->pasteOver(f_->field(0, 0), tag);
}

void TestForm1Vision::eachLabelOffersTheFiveChoices_data() {
    QTest::addColumn<QString>("label");
    for (const char* label : kPreviewLabels)
        QTest::newRow(label) << QString::fromLatin1(label);
}

// Exclusive, Normal Vision checked at start, and the same choice seen from every label.
void TestForm1Vision::eachLabelOffersTheFiveChoices() {
    QFETCH(QString, label);
    const QByteArray name = label.toLatin1();
    QMenu* menu = visionMenu(name.constData());
    QVERIFY(menu);
    QStringList texts;
    for (QAction* choice : menu->actions()) {
        texts << Plain(choice->text());
        QVERIFY(choice->isCheckable());
        QVERIFY(choice->actionGroup());
        QCOMPARE(choice->actionGroup()->exclusionPolicy(),
                 QActionGroup::ExclusionPolicy::Exclusive);
    }
    QCOMPARE(texts, QStringList({"Normal Vision", "Protanopia", "Deuteranopia", "Tritanopia",
                                 "Achromatopsia"}));
    // Collects all checked entries instead of stopping at the first, so two choices checked at
    // once fail the comparison.
    const auto checked = [menu] {
        QStringList on;
        for (QAction* choice : menu->actions())
            if (choice->isChecked())
                on << Plain(choice->text());
        return on;
    };
    QCOMPARE(checked(), QStringList({"Normal Vision"}));
    // Triggering goes the way of a click, so it tests the exclusive group and the window's
    // reaction together.
    Entry(menu->actions(), QStringLiteral("Tritanopia"))->trigger();
    QCOMPARE(checked(), QStringList({"Tritanopia"}));
    // Every label's menu shows the one choice.
    for (const char* other : kPreviewLabels) {
        QMenu* seen = visionMenu(other);
        QVERIFY(seen);
        QVERIFY(Entry(seen->actions(), QStringLiteral("Tritanopia"))->isChecked());
    }
    // The first label's menu is used again here, after the other labels' menus were opened, so it
    // has to outlive those calls.
    Entry(menu->actions(), QStringLiteral("Normal Vision"))->trigger();
    QCOMPARE(checked(), QStringList({"Normal Vision"}));
}

void TestForm1Vision::choicesReachScreenReadersAsCheckable() {
    // Set on the form and not through the menu, so the check mark found below must come from the
    // window's state.
    f_->form().SimulateVision(VisionDeficiency::Achromatopsia);
    QMenu* menu = visionMenu("txtcolor");
    QVERIFY(menu);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(reader);
    QCOMPARE(reader->childCount(), 5);
    for (int i = 0; i < reader->childCount(); ++i) {
        QAccessibleInterface* item = reader->child(i);
        QCOMPARE(item->role(), QAccessible::MenuItem);
        QVERIFY(item->state().checkable);
        // The choices run from 0 to 4 and Achromatopsia is the last. The state is a bit field, and
        // the conversion gives both sides of the comparison the type bool.
        QCOMPARE(bool(item->state().checked), i == 4);
    }
    QCOMPARE(reader->child(4)->text(QAccessible::Name), QStringLiteral("Achromatopsia"));
}

void TestForm1Vision::labelsPaintTheColorsAsSeen_data() {
    QTest::addColumn<VisionDeficiency>("deficiency");
    QTest::newRow("protanopia") << VisionDeficiency::Protanopia;
    QTest::newRow("deuteranopia") << VisionDeficiency::Deuteranopia;
    QTest::newRow("tritanopia") << VisionDeficiency::Tritanopia;
    QTest::newRow("achromatopsia") << VisionDeficiency::Achromatopsia;
}

// The pixels are the colors as seen; the labels' colors, the fields and the copied tag stay the
// real ones.
void TestForm1Vision::labelsPaintTheColorsAsSeen() {
    QFETCH(VisionDeficiency, deficiency);
    paste(kPalette);
    // Read before the simulation starts, to be the measure of what must not change.
    const BodyColors real = f_->form().CurrentBodyColors();
    f_->form().SimulateVision(deficiency);
    const VisionSimulation simulation(deficiency);
    const Rgb background = simulation.seen(real[0]);
    // Starts at 1 because group 0 is the background that the labels share.
    for (int group = 1; group < kGroupCount; ++group) {
        ColorLabel* label = f_->label(kPreviewLabels[group - 1]);
        QCOMPARE(RgbOf(label->backColor()), real[0]);
        QCOMPARE(RgbOf(label->foreColor()), real[group]);
        const QImage picture = Grab(label);
        // A pixel just inside the corner, where the caption does not reach.
        QCOMPARE(RgbOf(picture.pixelColor(1, 1)), background);
        // The caption's strokes are solid in their middles: the fore color as seen is there, and
        // nothing but it and its blends with the background.
        const Rgb fore = simulation.seen(real[group]);
        // Only the upper half is searched. In the Alink label the deficiency's name stands lower
        // down, and its pixels must not pass for the caption's.
        bool found = false;
        for (int y = 0; y < picture.height() / 2 && !found; ++y)
            for (int x = 0; x < picture.width() && !found; ++x)
                found = RgbOf(picture.pixelColor(x, y)) == fore;
        QVERIFY2(found, kPreviewLabels[group - 1]);
        // Makes sure that the row can tell seen colors from real ones. The text group is let off
        // because its color is black, which looks the same in a simulation.
        QVERIFY(fore != real[group] || group == 1);
    }
    f_->clickCopy();
    QCOMPARE(f_->clipboardText(), QString::fromStdString(BuildBodyTag(real)));
    // The link is #EE0000, and EE in hexadecimal is 14 * 16 + 14 = 238.
    QCOMPARE(f_->field(2, 0)->text(), QStringLiteral("238"));
    QCOMPARE(f_->slider(2, 0)->value(), 238);
}

// Greys stay greys, so the labels' own painting of a simulation shows what QLabel shows, but for
// the name in the strip.
void TestForm1Vision::greysPaintAsWithNormalVision() {
    paste(QStringLiteral("<body bgcolor=#D0D0D0 text=#202020 link=#404040 vlink=#606060 "
                         "alink=#101010>"));
    QList<QImage> normal;
    for (const char* name : kPreviewLabels)
        normal << Grab(f_->label(name));
    f_->form().SimulateVision(VisionDeficiency::Deuteranopia);
    // The first three labels must match in full, pixel for pixel; the fourth is left to the check
    // of its upper half, as the name is added below.
    for (int i = 0; i < 3; ++i)
        QVERIFY2(Grab(f_->label(kPreviewLabels[i])) == normal[i], kPreviewLabels[i]);
    const QImage last = Grab(f_->label("txtcolor4"));
    const int captionRows = last.height() / 2;
    QCOMPARE(last.copy(0, 0, last.width(), captionRows),
             normal[3].copy(0, 0, last.width(), captionRows));
}

void TestForm1Vision::normalVisionPaintsTheWindowAsBefore() {
    paste(kPalette);
    const QImage before = Grab(&f_->form());
    const QString noteBefore = f_->label("txtcolor2")->toolTip();
    const QString description = f_->label("txtcolor2")->accessibleDescription();
    const QString title = f_->form().windowTitle();
    f_->form().SimulateVision(VisionDeficiency::Protanopia);
    // Without this check the comparison after switching back would also hold for a simulation that
    // painted nothing.
    QVERIFY(Grab(&f_->form()) != before);
    QCOMPARE(f_->form().windowTitle(), title);
    f_->form().SimulateVision(VisionDeficiency::Normal);
    QCOMPARE(Grab(&f_->form()), before);
    QCOMPARE(f_->label("txtcolor2")->toolTip(), noteBefore);
    QCOMPARE(f_->label("txtcolor2")->accessibleDescription(), description);
}

// The real figures first, then those as seen, decided from the 8-bit colors as seen.
void TestForm1Vision::notesGiveTheFiguresAsSeen() {
    paste(kPalette);
    const BodyColors real = f_->form().CurrentBodyColors();
    QStringList realNotes;
    for (const char* name : kPreviewLabels)
        realNotes << f_->label(name)->toolTip();
    f_->form().SimulateVision(VisionDeficiency::Protanopia);
    // The red link stands 3:1 apart from the black text, but not as a protanope sees it.
    ColorLabel* link = f_->label("txtcolor2");
    // Against black the link's contrast is (0.18177 + 0.05) / 0.05 = 4.635, and the note says
    // 4.63: the figure is cut, not rounded.
    QVERIFY(realNotes[1].endsWith(QStringLiteral("text 4.63:1: reaches 3:1.")));
    // Spelled out in full, so the wording and the figures are tested without help from the
    // functions that make the notes.
    QCOMPARE(link->toolTip(),
             realNotes[1] +
                 QStringLiteral("\nAs seen with protanopia: 6.75:1, normal text AA, large text AA "
                                "and AAA.\nAs seen with protanopia, with the text: 2.94:1, below "
                                "3:1."));
    QVERIFY(link->accessibleDescription().endsWith(link->toolTip()));
    ColorLabel* text = f_->label("txtcolor");
    const VisionSimulation protanopia(VisionDeficiency::Protanopia);
    // The seen colors go in with the label's own color first and the background second.
    QCOMPARE(text->toolTip(),
             realNotes[0] + u'\n' +
                 QString::fromStdString(SeenContrastNote("protanopia", protanopia.seen(real[1]),
                                                         protanopia.seen(real[0]))));
    QVERIFY(text->accessibleDescription().endsWith(text->toolTip()));
    QVERIFY(text->accessibleDescription().contains(QStringLiteral("As seen with protanopia: ")));
    // The notes follow the sliders while simulating, and go with the simulation.
    f_->typeOver(f_->field(1, 0), QStringLiteral("200"));
    // Only the text's red was edited, from #000000 to 200, 0, 0, yet the link's note must change
    // too, because it also compares the link with the text. The link and the background still have
    // their pasted colors, so real stays good for them.
    QVERIFY(link->toolTip().endsWith(QString::fromStdString(
        SeenLinkContrastNote("protanopia", protanopia.seen(real[2]), protanopia.seen(real[0]),
                             protanopia.seen(Rgb{200, 0, 0})))));
    f_->form().SimulateVision(VisionDeficiency::Normal);
    QVERIFY(!link->toolTip().contains(QStringLiteral("As seen")));
    QVERIFY(!text->accessibleDescription().contains(QStringLiteral("As seen")));
}

void TestForm1Vision::markFitsItsStrip_data() {
    // Adds the same column and the same four rows as the painting test, so a deficiency added
    // there is tested here too.
    labelsPaintTheColorsAsSeen_data();
}

void TestForm1Vision::markFitsItsStrip() {
    QFETCH(VisionDeficiency, deficiency);
    // The helper returns its finding as text, so a failing row prints what is wrong with the mark.
    QCOMPARE(test::VisionMarkFault(f_->form(), deficiency), QString());
}

void TestForm1Vision::markIsWhiteOnADarkBackground() {
    paste(QStringLiteral("<body bgcolor=#202040 text=#FFFFFF link=#FFFF00 vlink=#00FFFF "
                         "alink=#FF80FF>"));
    ColorLabel* label = f_->label("txtcolor4");
    const QImage normal = Grab(label);
    f_->form().SimulateVision(VisionDeficiency::Tritanopia);
    const QImage seen = Grab(label);
    // A sample of the strip's background, taken at the left near the bottom edge; pixels equal to
    // it are passed over below.
    const QRgb back = seen.pixel(1, seen.height() - 2);
    int lightest = 0;
    for (int y = seen.height() * 3 / 4; y < seen.height(); ++y)
        for (int x = seen.width() / 2; x < seen.width(); ++x)
            if (seen.pixel(x, y) != back)
                lightest = std::max(lightest, qGray(seen.pixel(x, y)));
    // qGray weighs the channels as (11r + 16g + 5b) / 32 in whole numbers, so 255 comes out only
    // for pure white: one step less in blue alone already gives 254. Blended edges cannot reach
    // it.
    QCOMPARE(lightest, 255);
    QCOMPARE(normal.size(), seen.size());
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestForm1Vision)
#include "tst_form1_vision.moc"
