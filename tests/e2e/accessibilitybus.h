#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QList>
#include <QMetaType>
#include <QObject>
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
class AccessibilityBus : public QObject {
    Q_OBJECT

public:
    AccessibilityBus() = default;
    ~AccessibilityBus() override;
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
    // The accessible role (AT-SPI's numbering) and whether the object is enabled now.
    uint role(const AccessibleRef& ref) const;
    bool isEnabled(const AccessibleRef& ref) const;

    // Starts hearing objects being shown, as a screen reader asks the registry for such events:
    // toolkits send them only once someone listens. A context menu is reached that way, not
    // through the tree: it is a window of its own, not one of its application's children.
    bool listenForShown();
    // The first object of that role shown since listening began, once it is; nullopt when none
    // is in time.
    std::optional<AccessibleRef> waitForShown(uint role, int milliseconds = 10000);

    // Environment that makes Qt's bridge come up at once: assistive tools switch it on through
    // the bus's IsEnabled, a test says so directly.
    static void SwitchOnIn(QProcessEnvironment& environment);

private slots:
    void onStateChanged(const QDBusMessage& event);

private:
    std::optional<QDBusConnection> bus_;
    QString name_;
    QList<AccessibleRef> shown_; // since listening began, in order
};

} // namespace plix::e2e

Q_DECLARE_METATYPE(plix::e2e::AccessibleRef)
Q_DECLARE_METATYPE(QList<plix::e2e::AccessibleRef>)
