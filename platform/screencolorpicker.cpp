#include "screencolorpicker.h"

#include "platform/portal/portalcolorpicker.h"
#include "platform/x11/x11colorpicker.h"

#include <QGuiApplication>

namespace plix {

std::unique_ptr<ScreenColorPicker> ScreenColorPicker::ForThisDesktop() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return std::make_unique<X11ColorPicker>();
    // A Wayland client cannot read the screen; the desktop's portal does it for it.
    if (platform.startsWith(QLatin1String("wayland")))
        return std::make_unique<PortalColorPicker>();
    auto none = std::make_unique<ScreenColorPicker>();
    none->setOffered(false, tr("This display offers no way to read the screen."));
    return none;
}

ScreenColorPicker::ScreenColorPicker(QObject* parent)
    : QObject(parent) {}

void ScreenColorPicker::pick() {
    if (!offered_ || picking_)
        return;
    picking_ = true;
    emit offerChanged();
    start();
}

void ScreenColorPicker::start() {
    cancel();
}

void ScreenColorPicker::finish(const QColor& color) {
    if (!picking_)
        return;
    picking_ = false;
    emit offerChanged();
    emit picked(color);
}

void ScreenColorPicker::cancel() {
    if (!picking_)
        return;
    picking_ = false;
    emit offerChanged();
    emit cancelled();
}

void ScreenColorPicker::setOffered(bool offered, const QString& whyNot) {
    if (offered == offered_ && whyNot == whyNot_)
        return;
    offered_ = offered;
    whyNot_ = offered ? QString() : whyNot;
    emit offerChanged();
}

} // namespace plix
