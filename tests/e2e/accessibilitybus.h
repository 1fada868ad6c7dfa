#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QList>
#include <QMetaType>
#include <QProcessEnvironment>
#include <QString>
#include <QVariant>

#include <optional>

namespace plix::e2e {

// An object on the accessibility bus: the bus name of its application and its path.
struct AccessibleRef {
    QString service;
    QDBusObjectPath path;
};

// The session's accessibility bus (AT-SPI), as screen readers and other assistive tools use it:
// plain method calls, since QDBusInterface would introspect every object it is made for, which
// assistive tools do not need and which leaves Qt's generated meta-objects behind.
class AccessibilityBus {
public:
    AccessibilityBus() = default;
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    // Connects to it; the session bus starts it on demand, as on a desktop. On failure it says
    // why on the test log and gives false.
    bool connect();

    QDBusMessage call(const AccessibleRef& ref, const QString& interface, const QString& method,
                      const QVariantList& arguments = {}) const;
    QVariant property(const AccessibleRef& ref, const QString& interface,
                      const QString& name) const;
    QString name(const AccessibleRef& ref) const;
    QList<AccessibleRef> children(const AccessibleRef& ref) const;
    // The first object under the given one, depth first, with the accessible name.
    std::optional<AccessibleRef> findByName(const AccessibleRef& from, const QString& name) const;
    // The running application of that name, and in it the object of that accessible name, once
    // both are on the bus.
    std::optional<AccessibleRef> waitForObject(const QString& application, const QString& name,
                                               int milliseconds = 15000) const;
    // The object's first action, which for a button is its press.
    bool doAction(const AccessibleRef& ref) const;

    // Environment that makes Qt's bridge come up at once: assistive tools switch it on through
    // the bus's IsEnabled, a test says so directly.
    static void SwitchOnIn(QProcessEnvironment& environment);

private:
    std::optional<QDBusConnection> bus_;
    QString name_;
};

} // namespace plix::e2e

Q_DECLARE_METATYPE(plix::e2e::AccessibleRef)
Q_DECLARE_METATYPE(QList<plix::e2e::AccessibleRef>)
