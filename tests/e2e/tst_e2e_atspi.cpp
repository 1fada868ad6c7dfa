// The real program driven through AT-SPI, the accessibility bus that screen readers, voice
// control and other assistive tools use on Linux desktops: text put into a field that way meets
// the same rule as typed text, and the slider follows whatever the field accepts.
#include "desktop.h"
#include "form1layout.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QTest>

using plix::e2e::Desktop;
using plix::e2e::WaitUntil;

namespace {

// An object on the accessibility bus: the bus name of its application and its path.
struct AccessibleRef {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const AccessibleRef& ref) {
    argument.beginStructure();
    argument << ref.service << ref.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, AccessibleRef& ref) {
    argument.beginStructure();
    argument >> ref.service >> ref.path;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(AccessibleRef)
Q_DECLARE_METATYPE(QList<AccessibleRef>)

namespace {

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

QString AccessibleName(const QDBusConnection& bus, const AccessibleRef& ref) {
    QDBusInterface properties(ref.service, ref.path.path(),
                              QStringLiteral("org.freedesktop.DBus.Properties"), bus);
    const QDBusReply<QVariant> name =
        properties.call(QStringLiteral("Get"), kAccessible, QStringLiteral("Name"));
    return name.isValid() ? name.value().toString() : QString();
}

QList<AccessibleRef> Children(const QDBusConnection& bus, const AccessibleRef& ref) {
    QDBusInterface accessible(ref.service, ref.path.path(), kAccessible, bus);
    const QDBusReply<QList<AccessibleRef>> children =
        accessible.call(QStringLiteral("GetChildren"));
    return children.isValid() ? children.value() : QList<AccessibleRef>();
}

// The first object under the given one, depth first, with the accessible name.
std::optional<AccessibleRef> FindByName(const QDBusConnection& bus, const AccessibleRef& from,
                                        const QString& name) {
    for (const AccessibleRef& child : Children(bus, from)) {
        if (AccessibleName(bus, child) == name)
            return child;
        if (auto found = FindByName(bus, child, name))
            return found;
    }
    return std::nullopt;
}

QString ControlName(const char* control) {
    for (const plix::ControlSpec& spec : plix::Form1Controls())
        if (spec.name == QLatin1String(control))
            return spec.accessibleName;
    qFatal("no control %s", control);
}

} // namespace

class TestEndToEndAtSpi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void textSetThroughAtSpi_data();
    void textSetThroughAtSpi();

private:
    QString fieldText() const;
    double sliderValue() const;

    Desktop desktop_;
    std::optional<QDBusConnection> bus_;
    AccessibleRef field_;
    AccessibleRef slider_;
};

void TestEndToEndAtSpi::initTestCase() {
    qDBusRegisterMetaType<AccessibleRef>();
    qDBusRegisterMetaType<QList<AccessibleRef>>();
    // The session bus starts the accessibility bus on demand, as a desktop does.
    QDBusInterface launcher(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                            QStringLiteral("org.a11y.Bus"), QDBusConnection::sessionBus());
    const QDBusReply<QString> address = launcher.call(QStringLiteral("GetAddress"));
    QVERIFY2(address.isValid(), qPrintable(address.error().message()));
    bus_ = QDBusConnection::connectToBus(address.value(), QStringLiteral("a11y"));
    QVERIFY(bus_->isConnected());

    // Assistive tools switch the bridge on through the bus's IsEnabled; a test says so directly.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    desktop_.startProgram(environment);
    QVERIFY(desktop_.waitForWindow(QStringLiteral("Plix <body>")));

    const AccessibleRef root{QStringLiteral("org.a11y.atspi.Registry"),
                             QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
    std::optional<AccessibleRef> field, slider;
    QVERIFY2(WaitUntil(
                 [&] {
                     for (const AccessibleRef& application : Children(*bus_, root)) {
                         if (AccessibleName(*bus_, application) != QLatin1String("plix-body"))
                             continue;
                         field = FindByName(*bus_, application, ControlName("redText1"));
                         slider = FindByName(*bus_, application, ControlName("hsbRed"));
                     }
                     return field && slider;
                 },
                 15000),
             "the program's fields never appeared on the accessibility bus");
    field_ = *field;
    slider_ = *slider;
}

void TestEndToEndAtSpi::cleanupTestCase() {
    if (desktop_.programRunning())
        desktop_.program().kill();
    desktop_.waitForProgramExit();
}

QString TestEndToEndAtSpi::fieldText() const {
    QDBusInterface text(field_.service, field_.path.path(), QStringLiteral("org.a11y.atspi.Text"),
                        *bus_);
    const QDBusReply<QString> reply = text.call(QStringLiteral("GetText"), 0, -1);
    return reply.isValid() ? reply.value() : QStringLiteral("<no answer>");
}

double TestEndToEndAtSpi::sliderValue() const {
    QDBusInterface value(slider_.service, slider_.path.path(),
                         QStringLiteral("org.a11y.atspi.Value"), *bus_);
    return value.property("CurrentValue").toDouble();
}

void TestEndToEndAtSpi::textSetThroughAtSpi_data() {
    QTest::addColumn<QString>("method"); // SetTextContents, or InsertText at the start
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a number is taken") << "SetTextContents"
                                       << "12"
                                       << "12";
    QTest::newRow("above 255") << "SetTextContents"
                               << "999"
                               << "12";
    QTest::newRow("letters") << "SetTextContents"
                             << "abc"
                             << "12";
    QTest::newRow("five digits") << "SetTextContents"
                                 << "12345"
                                 << "12";
    QTest::newRow("inserted to 212") << "InsertText"
                                     << "2"
                                     << "212";
    QTest::newRow("inserted past three digits") << "InsertText"
                                                << "1"
                                                << "212";
    QTest::newRow("inserted above 255") << "InsertText"
                                        << "9"
                                        << "212";
    QTest::newRow("back to 255") << "SetTextContents"
                                 << "255"
                                 << "255";
}

void TestEndToEndAtSpi::textSetThroughAtSpi() {
    QFETCH(QString, method);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QDBusInterface editable(field_.service, field_.path.path(),
                            QStringLiteral("org.a11y.atspi.EditableText"), *bus_);
    const QDBusMessage reply = method == QLatin1String("InsertText")
                                   ? editable.call(method, 0, text, int(text.size()))
                                   : editable.call(method, text);
    QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
    QVERIFY2(WaitUntil([&] { return fieldText() == shown; }), qPrintable(fieldText()));
    // The slider agrees with the field whatever came in.
    QVERIFY2(WaitUntil([&] { return sliderValue() == shown.toDouble(); }),
             qPrintable(QString::number(sliderValue())));
}

QTEST_GUILESS_MAIN(TestEndToEndAtSpi)
#include "tst_e2e_atspi.moc"
