#include "focusactivation.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QVersionNumber>

namespace plix {

bool FocusActivation::QtRequestsActivationOnFocusChange() {
    // The handler is the running Qt's Wayland plugin's, whatever Qt this was built with.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
           QLibraryInfo::version() < QVersionNumber(6, 5, 0);
}

void FocusActivation::StopRequestsOnFocusChange() {
    if (!QtRequestsActivationOnFocusChange())
        return;
    auto* app = qGuiApp;
    // The plugin connects a lambda with the application as its context: disconnecting the
    // signal from that receiver removes it, and nothing else is connected so yet.
    QObject::disconnect(app, &QGuiApplication::focusObjectChanged, app, nullptr);
}

} // namespace plix
