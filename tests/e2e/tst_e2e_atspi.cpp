// The real program driven through AT-SPI, the accessibility bus that screen readers, voice
// control and other assistive tools use on Linux desktops, X11 or Wayland as PLIX_E2E_DESKTOP
// chooses: text put into a field that way meets the same rule as typed text, and the slider
// follows whatever the field accepts; a context menu's items are menu items like any other.
#include "accessibilitybus.h"
#include "desktopdriver.h"
#include "e2etools.h"
#include "layoutplaces.h"
#include "mainwindowsteps.h"
#include "programfacts.h"

#include <QRegularExpression>
#include <QTest>

using plix::e2e::AccessibilityBus;
using plix::e2e::AccessibleRef;
using plix::e2e::DesktopDriver;
using plix::e2e::FieldAt;
using plix::e2e::WaitUntil;

using plix::e2e::kApplicationName;
using plix::e2e::kMainTitle;

namespace {

QString ControlName(const char* control) {
    return plix::e2e::AccessibleNameOf(plix::e2e::LayoutWindow::Main, control);
}

} // namespace

class TestEndToEndAtSpi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void textSetThroughAtSpi_data();
    void textSetThroughAtSpi();
    void contrastReadAfterChanges_data();
    void contrastReadAfterChanges();
    void pickFromScreenInTheMenu();

private:
    QString fieldText() const;
    double sliderValue() const;

    std::unique_ptr<DesktopDriver> desktop_;
    qint64 main_ = 0;
    AccessibilityBus bus_;
    AccessibleRef field_;
    AccessibleRef slider_;
};

void TestEndToEndAtSpi::initTestCase() {
    QVERIFY(bus_.connect());
    desktop_ = DesktopDriver::FromEnvironment();
    QVERIFY2(desktop_->start(), "the desktop starts");
    QProcessEnvironment environment;
    AccessibilityBus::SwitchOnIn(environment);
    main_ = desktop_->startProgram(environment);
    QVERIFY2(main_, "the main window takes input");
    const auto field = bus_.waitForObject(kApplicationName, ControlName("redText1"));
    const auto slider = bus_.waitForObject(kApplicationName, ControlName("hsbRed"));
    QVERIFY2(field && slider, "the program's fields never appeared on the accessibility bus");
    field_ = *field;
    slider_ = *slider;
}

void TestEndToEndAtSpi::cleanupTestCase() {
    if (desktop_ && desktop_->programRunning())
        desktop_->program().kill();
    desktop_.reset();
}

QString TestEndToEndAtSpi::fieldText() const {
    const QDBusMessage reply = bus_.call(field_, QStringLiteral("org.a11y.atspi.Text"),
                                         QStringLiteral("GetText"), {0, -1});
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
               ? reply.arguments().first().toString()
               : QStringLiteral("<no answer>");
}

double TestEndToEndAtSpi::sliderValue() const {
    return bus_
        .property(slider_, QStringLiteral("org.a11y.atspi.Value"), QStringLiteral("CurrentValue"))
        .toDouble();
}

void TestEndToEndAtSpi::textSetThroughAtSpi_data() {
    QTest::addColumn<QString>("start");  // the field's text before, set the same way
    QTest::addColumn<QString>("method"); // SetTextContents, or InsertText at the start
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a number is taken") << "0"
                                       << "SetTextContents"
                                       << "12"
                                       << "12";
    QTest::newRow("above 255") << "12"
                               << "SetTextContents"
                               << "999"
                               << "12";
    QTest::newRow("letters") << "12"
                             << "SetTextContents"
                             << "abc"
                             << "12";
    QTest::newRow("five digits") << "12"
                                 << "SetTextContents"
                                 << "12345"
                                 << "12";
    QTest::newRow("inserted to 212") << "12"
                                     << "InsertText"
                                     << "2"
                                     << "212";
    QTest::newRow("inserted past three digits") << "212"
                                                << "InsertText"
                                                << "1"
                                                << "212";
    QTest::newRow("inserted above 255") << "12"
                                        << "InsertText"
                                        << "9"
                                        << "12";
    QTest::newRow("back to 255") << "212"
                                 << "SetTextContents"
                                 << "255"
                                 << "255";
}

void TestEndToEndAtSpi::textSetThroughAtSpi() {
    QFETCH(QString, start);
    QFETCH(QString, method);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // Each row starts from a text of its own, so that it runs alone or in any order.
    const QDBusMessage set = bus_.call(field_, QStringLiteral("org.a11y.atspi.EditableText"),
                                       QStringLiteral("SetTextContents"), {start});
    QVERIFY2(set.type() == QDBusMessage::ReplyMessage, qPrintable(set.errorMessage()));
    QVERIFY2(WaitUntil([&] { return fieldText() == start; }), qPrintable(fieldText()));
    const QVariantList arguments = method == QLatin1String("InsertText")
                                       ? QVariantList{0, text, int(text.size())}
                                       : QVariantList{text};
    const QDBusMessage reply =
        bus_.call(field_, QStringLiteral("org.a11y.atspi.EditableText"), method, arguments);
    QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
    QVERIFY2(WaitUntil([&] { return fieldText() == shown; }), qPrintable(fieldText()));
    // The slider agrees with the field whatever came in.
    QVERIFY2(WaitUntil([&] { return sliderValue() == shown.toDouble(); }),
             qPrintable(QString::number(sliderValue())));
}

void TestEndToEndAtSpi::contrastReadAfterChanges_data() {
    QTest::addColumn<QString>("backgroundRed");
    QTest::addColumn<QString>("description"); // of the Text label, as a screen reader hears it
    QTest::newRow("cyan background")
        << "0"
        << "Contrast with the background 16.74:1: normal text AA and AAA, large text AA "
           "and AAA.";
    QTest::newRow("white background")
        << "255"
        << "Contrast with the background 21.00:1: normal text AA and AAA, large text AA "
           "and AAA.";
}

void TestEndToEndAtSpi::contrastReadAfterChanges() {
    QFETCH(QString, backgroundRed);
    QFETCH(QString, description);
    const auto label = bus_.waitForObject(kApplicationName, ControlName("txtcolor"));
    QVERIFY2(label, "the Text label is on the accessibility bus");
    const QDBusMessage reply = bus_.call(field_, QStringLiteral("org.a11y.atspi.EditableText"),
                                         QStringLiteral("SetTextContents"), {backgroundRed});
    QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
    QString heard;
    QVERIFY2(WaitUntil([&] {
                 heard = bus_.property(*label, QStringLiteral("org.a11y.atspi.Accessible"),
                                       QStringLiteral("Description"))
                             .toString();
                 return heard.endsWith(u'\n' + description);
             }),
             qPrintable(heard));
}

// Pick From Screen in a field's menu, opened from the keyboard, is heard as a screen reader hears
// a menu: the menu shown, its item with its key, usable where the desktop can pick; pressed
// through the bus, it picks. On Wayland this suite runs no desktop portal, whose bus of the
// test's own would have no accessibility bus to give the program: there the item is heard
// disabled.
void TestEndToEndAtSpi::pickFromScreenInTheMenu() {
    constexpr uint kPopupMenuRole = 41;
    constexpr uint kMenuItemRole = 35;
    const bool offered = desktop_->can(DesktopDriver::Capability::PickFromScreen) &&
                         !desktop_->can(DesktopDriver::Capability::PortalPicks);
    QVERIFY(bus_.listenForShown());
    // The active link's red field: no other case here reads that group.
    desktop_->click(main_, FieldAt(4, 0));
    // Qt's bridge sends the events once it has heard from the registry that someone listens,
    // which may come after the key: a menu it did not tell of is closed and opened again.
    std::optional<AccessibleRef> menu;
    QVERIFY2(WaitUntil(
                 [&] {
                     desktop_->key(QStringLiteral("Menu"));
                     if ((menu = bus_.waitForShown(kPopupMenuRole, 2000)))
                         return true;
                     desktop_->key(QStringLiteral("Escape"));
                     return false;
                 },
                 15000),
             "a menu is shown on the accessibility bus");
    const auto item = bus_.findByName(*menu, QStringLiteral("Pick From Screen"));
    QVERIFY2(item, "the field's menu offers Pick From Screen");
    QCOMPARE(bus_.role(*item), kMenuItemRole);
    const QDBusMessage key = bus_.call(*item, QStringLiteral("org.a11y.atspi.Action"),
                                       QStringLiteral("GetKeyBinding"), {0});
    QCOMPARE(key.arguments().value(0).toString(), QStringLiteral("Ctrl+Shift+P"));
    QCOMPARE(bus_.isEnabled(*item), offered);
    if (!offered) {
        desktop_->key(QStringLiteral("Escape"));
        return;
    }
    QVERIFY(bus_.doAction(*item));
    // A spot of the Link label that its caption never covers: it shows the background.
    const QPoint onBackground =
        plix::e2e::PlaceOf(plix::e2e::LayoutWindow::Main, "txtcolor2").bottomLeft() + QPoint(4, -3);
    QVERIFY2(desktop_->pickAt(main_, onBackground), "the pick gets under way");
    // The active link now has the background's color.
    const QRegularExpression same(QStringLiteral("bgcolor=(#[0-9A-F]{6}) .* alink=\\1>"));
    QString tag;
    QVERIFY2(
        WaitUntil(
            [&] { return same.match(tag = plix::e2e::CopiedTag(*desktop_, main_)).hasMatch(); },
            10000),
        qPrintable(tag));
}

QTEST_GUILESS_MAIN(TestEndToEndAtSpi)
#include "tst_e2e_atspi.moc"
