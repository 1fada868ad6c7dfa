#include "accessibilitybus.h"

#include "e2etools.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QProcessEnvironment>

#include <utility>

namespace plix::e2e {

namespace {

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

} // namespace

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

bool AccessibilityBus::connect() {
    qDBusRegisterMetaType<AccessibleRef>();
    qDBusRegisterMetaType<QList<AccessibleRef>>();
    QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDBusMessage address = QDBusConnection::sessionBus().call(request, QDBus::Block, 5000);
    if (address.type() != QDBusMessage::ReplyMessage || address.arguments().isEmpty()) {
        qWarning("no accessibility bus: %s", qPrintable(address.errorMessage()));
        return false;
    }
    // A name of its own: Qt keeps a closed connection's name until every copy of it is gone.
    static int connections = 0;
    name_ = QStringLiteral("a11y-%1").arg(++connections);
    bus_ = QDBusConnection::connectToBus(address.arguments().first().toString(), name_);
    if (!bus_->isConnected()) {
        qWarning("cannot reach the accessibility bus");
        return false;
    }
    return true;
}

AccessibilityBus::~AccessibilityBus() {
    if (bus_) {
        bus_.reset();
        QDBusConnection::disconnectFromBus(name_);
    }
}

QDBusMessage AccessibilityBus::call(const AccessibleRef& ref, const QString& interface,
                                    const QString& method, const QVariantList& arguments) const {
    QDBusMessage message =
        QDBusMessage::createMethodCall(ref.service, ref.path.path(), interface, method);
    message.setArguments(arguments);
    return bus_->call(message, QDBus::Block, 5000);
}

QVariant AccessibilityBus::property(const AccessibleRef& ref, const QString& interface,
                                    const QString& name) const {
    const QDBusMessage reply = call(ref, QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("Get"), {interface, name});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().first().value<QDBusVariant>().variant();
}

QString AccessibilityBus::name(const AccessibleRef& ref) const {
    return property(ref, kAccessible, QStringLiteral("Name")).toString();
}

QList<AccessibleRef> AccessibilityBus::children(const AccessibleRef& ref) const {
    const QDBusMessage reply = call(ref, kAccessible, QStringLiteral("GetChildren"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return qdbus_cast<QList<AccessibleRef>>(reply.arguments().first());
}

std::optional<AccessibleRef> AccessibilityBus::findByName(const AccessibleRef& from,
                                                          const QString& wanted) const {
    for (const AccessibleRef& child : children(from)) {
        if (name(child) == wanted)
            return child;
        if (auto found = findByName(child, wanted))
            return found;
    }
    return std::nullopt;
}

std::optional<AccessibleRef> AccessibilityBus::waitForObject(const QString& application,
                                                             const QString& wanted,
                                                             int milliseconds) const {
    const AccessibleRef root{QStringLiteral("org.a11y.atspi.Registry"),
                             QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
    std::optional<AccessibleRef> found;
    WaitUntil(
        [&] {
            for (const AccessibleRef& running : children(root))
                if (name(running) == application && (found = findByName(running, wanted)))
                    return true;
            return false;
        },
        milliseconds);
    return found;
}

bool AccessibilityBus::doAction(const AccessibleRef& ref) const {
    const QDBusMessage reply =
        call(ref, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"), {0});
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().first().toBool();
}

uint AccessibilityBus::role(const AccessibleRef& ref) const {
    return call(ref, kAccessible, QStringLiteral("GetRole")).arguments().value(0).toUInt();
}

bool AccessibilityBus::isEnabled(const AccessibleRef& ref) const {
    constexpr uint kEnabledState = 8; // in the first word of AT-SPI's state set
    const QDBusMessage reply = call(ref, kAccessible, QStringLiteral("GetState"));
    const auto states = qdbus_cast<QList<uint>>(reply.arguments().value(0));
    return !states.isEmpty() && (states.first() & (1u << kEnabledState)) != 0;
}

bool AccessibilityBus::listenForShown() {
    const QString event = QStringLiteral("Object:StateChanged:Showing");
    // QDBusConnection takes its receivers by slot name only.
    if (!bus_->connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                       QStringLiteral("StateChanged"), this, SLOT(onStateChanged(QDBusMessage))))
        return false;
    QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
    request << event << QStringList() << QString();
    const QDBusMessage reply = bus_->call(request, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qWarning("the registry passes on no events: %s", qPrintable(reply.errorMessage()));
        return false;
    }
    return true;
}

void AccessibilityBus::onStateChanged(const QDBusMessage& event) {
    const QVariantList arguments = event.arguments();
    if (arguments.value(0).toString() == QLatin1String("showing") &&
        arguments.value(1).toInt() == 1)
        shown_ << AccessibleRef{event.service(), QDBusObjectPath(event.path())};
}

std::optional<AccessibleRef> AccessibilityBus::waitForShown(uint wanted, int milliseconds) {
    std::optional<AccessibleRef> found;
    WaitUntil(
        [&] {
            for (const AccessibleRef& ref : std::exchange(shown_, {}))
                if (role(ref) == wanted)
                    return (found = ref).has_value();
            return false;
        },
        milliseconds);
    return found;
}

void AccessibilityBus::SwitchOnIn(QProcessEnvironment& environment) {
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
}

} // namespace plix::e2e
