// The real program driven through AT-SPI, the accessibility bus that screen readers, voice
// control and other assistive tools use on Linux desktops: text put into a field that way meets
// the same rule as typed text, and the slider follows whatever the field accepts.
#include "desktop.h"
#include "form1layout.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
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

// Plain method calls: QDBusInterface would introspect every object it is made for, which
// assistive tools do not need and which leaves Qt's generated meta-objects behind.
QDBusMessage Call(const QDBusConnection& bus, const AccessibleRef& ref, const QString& interface,
                  const QString& method, const QVariantList& arguments = {}) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(ref.service, ref.path.path(), interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, 5000);
}

QVariant Property(const QDBusConnection& bus, const AccessibleRef& ref, const QString& interface,
                  const QString& name) {
    const QDBusMessage reply = Call(bus, ref, QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("Get"), {interface, name});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().first().value<QDBusVariant>().variant();
}

QString AccessibleName(const QDBusConnection& bus, const AccessibleRef& ref) {
    return Property(bus, ref, kAccessible, QStringLiteral("Name")).toString();
}

QList<AccessibleRef> Children(const QDBusConnection& bus, const AccessibleRef& ref) {
    const QDBusMessage reply = Call(bus, ref, kAccessible, QStringLiteral("GetChildren"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return qdbus_cast<QList<AccessibleRef>>(reply.arguments().first());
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
    const QDBusMessage address =
        Call(QDBusConnection::sessionBus(),
             {QStringLiteral("org.a11y.Bus"), QDBusObjectPath(QStringLiteral("/org/a11y/bus"))},
             QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    QVERIFY2(address.type() == QDBusMessage::ReplyMessage && !address.arguments().isEmpty(),
             qPrintable(address.errorMessage()));
    bus_ = QDBusConnection::connectToBus(address.arguments().first().toString(),
                                         QStringLiteral("a11y"));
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
    bus_.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("a11y"));
}

QString TestEndToEndAtSpi::fieldText() const {
    const QDBusMessage reply = Call(*bus_, field_, QStringLiteral("org.a11y.atspi.Text"),
                                    QStringLiteral("GetText"), {0, -1});
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
               ? reply.arguments().first().toString()
               : QStringLiteral("<no answer>");
}

double TestEndToEndAtSpi::sliderValue() const {
    return Property(*bus_, slider_, QStringLiteral("org.a11y.atspi.Value"),
                    QStringLiteral("CurrentValue"))
        .toDouble();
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
    const QVariantList arguments = method == QLatin1String("InsertText")
                                       ? QVariantList{0, text, int(text.size())}
                                       : QVariantList{text};
    const QDBusMessage reply =
        Call(*bus_, field_, QStringLiteral("org.a11y.atspi.EditableText"), method, arguments);
    QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
    QVERIFY2(WaitUntil([&] { return fieldText() == shown; }), qPrintable(fieldText()));
    // The slider agrees with the field whatever came in.
    QVERIFY2(WaitUntil([&] { return sliderValue() == shown.toDouble(); }),
             qPrintable(QString::number(sliderValue())));
}

QTEST_GUILESS_MAIN(TestEndToEndAtSpi)
#include "tst_e2e_atspi.moc"
