#include "portalcolorpicker.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace plix {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
constexpr uint kPickColorVersion = 2;

// The address the start-up check leaves when the session bus did not answer.
bool SessionBusLeftAlone() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return address && std::strcmp(address, "disabled:") == 0;
}

int Component(double fraction) {
    return std::clamp(static_cast<int>(std::lround(fraction * 255.0)), 0, 255);
}

} // namespace

PortalColorPicker::PortalColorPicker() {
    if (SessionBusLeftAlone()) {
        setOffered(false, tr("The session bus did not answer when the program started, so the "
                             "desktop portal cannot be reached."));
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        setOffered(false, tr("There is no session bus, so the desktop portal cannot be reached."));
        return;
    }
    setOffered(false, tr("Waiting for the desktop portal to answer."));
    QDBusMessage ask = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    ask << kScreenshot << QStringLiteral("version");
    // Asked of a portal that runs, never started for the question: where the bus can start one
    // that the desktop does not run (a bare session, a test's own bus), it would start the
    // portal and its backends beside every start of the program.
    ask.setAutoStartService(false);
    auto* call = new QDBusPendingCallWatcher(bus.asyncCall(ask), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &PortalColorPicker::onVersion);
}

PortalColorPicker::~PortalColorPicker() {
    stopListening();
}

void PortalColorPicker::onVersion(QDBusPendingCallWatcher* call) {
    call->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *call;
    if (reply.isError()) {
        const QString name = reply.error().name();
        if (name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
            name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
            setOffered(false, tr("No desktop portal is running."));
        else if (name == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
                 name == QLatin1String("org.freedesktop.DBus.Error.Timeout"))
            setOffered(false, tr("The desktop portal did not answer."));
        else
            setOffered(false, tr("The desktop portal offers no screenshots."));
        return;
    }
    const uint version = reply.value().variant().toUInt();
    if (version < kPickColorVersion)
        setOffered(false, tr("The desktop portal is too old to pick colors."));
    else
        setOffered(true);
}

void PortalColorPicker::start() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The portal makes the request object at a path that follows from the caller's bus name and
    // a token of its own; listening there before calling misses no answer, however quick.
    const QString token = QStringLiteral("plix%1_%2")
                              .arg(++tokens_)
                              .arg(QRandomGenerator::global()->generate() & 0xffffff);
    QString sender = bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    listenTo(kPath + QStringLiteral("/request/") + sender + u'/' + token);

    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kScreenshot, QStringLiteral("PickColor"));
    QVariantMap options;
    options.insert(QStringLiteral("handle_token"), token);
    call << QString() << options;
    // A person may take their time; the request's answer comes as a signal, not as this reply.
    auto* pending = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            &PortalColorPicker::onPickColorCalled);
}

void PortalColorPicker::onPickColorCalled(QDBusPendingCallWatcher* call) {
    call->deleteLater();
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    if (reply.isError()) {
        stopListening();
        cancel();
        return;
    }
    // Portals older than the handle token give a path of their own.
    const QString path = reply.value().path();
    if (!path.isEmpty() && path != requestPath_)
        listenTo(path);
}

void PortalColorPicker::listenTo(const QString& requestPath) {
    stopListening();
    requestPath_ = requestPath;
    QDBusConnection::sessionBus().connect(kService, requestPath_, kRequest,
                                          QStringLiteral("Response"), this,
                                          SLOT(onResponse(uint, QVariantMap)));
}

void PortalColorPicker::stopListening() {
    if (requestPath_.isEmpty())
        return;
    QDBusConnection::sessionBus().disconnect(kService, requestPath_, kRequest,
                                             QStringLiteral("Response"), this,
                                             SLOT(onResponse(uint, QVariantMap)));
    requestPath_.clear();
}

void PortalColorPicker::onResponse(uint response, const QVariantMap& results) {
    stopListening();
    const QVariant color = results.value(QStringLiteral("color"));
    if (response != 0 || !color.canConvert<QDBusArgument>()) {
        cancel();
        return;
    }
    const auto argument = color.value<QDBusArgument>();
    double red = 0, green = 0, blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    finish(QColor(Component(red), Component(green), Component(blue)));
}

} // namespace plix
