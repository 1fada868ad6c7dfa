#pragma once

#include "platform/screencolorpicker.h"

#include <QVariantMap>

class QDBusPendingCallWatcher;

namespace plix {

// On Wayland a client cannot read the screen: the desktop portal picks for it. The portal's
// Screenshot interface (version 2 and later) has PickColor, which returns at once with a request
// object; the color comes later in that request's Response signal, once the person has picked
// or given up, which may take any time. Nothing here waits on the bus: whether the portal
// offers it is asked at start and answered when the answer comes.
class PortalColorPicker : public ScreenColorPicker {
    Q_OBJECT

public:
    PortalColorPicker();
    ~PortalColorPicker() override;

protected:
    void start() override;

private slots:
    // QtDBus delivers a bus signal only to a slot named by its signature.
    void onResponse(uint response, const QVariantMap& results);

private:
    void onVersion(QDBusPendingCallWatcher* call);
    void onPickColorCalled(QDBusPendingCallWatcher* call);
    void listenTo(const QString& requestPath);
    void stopListening();

    QString requestPath_;
    int tokens_ = 0;
};

} // namespace plix
