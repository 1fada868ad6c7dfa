#pragma once

#include "desktopdriver.h"
#include "waylandcompositor.h"

namespace plix::e2e {

// A headless weston at a whole output scale (its headless output knows no others), with the
// program under test as its native Wayland client. Weston, like GNOME's compositor, leaves title
// bars to its clients, so Qt draws its own; it lets no other program see or drive its windows,
// and shows them only in its screenshooter's pictures of the whole output.
class WestonDesktop : public DesktopDriver {
public:
    explicit WestonDesktop(double scale)
        : scale_(scale) {}
    ~WestonDesktop() override { stopClients(); }

    QString name() const override { return QStringLiteral("weston at %1x").arg(scale_); }
    double scale() const override { return scale_; }
    bool can(Capability capability) const override {
        return capability == Capability::ClientTitleBars;
    }
    bool start() override;
    QProcessEnvironment clientEnvironment() const override {
        return compositor_.clientEnvironment();
    }
    QImage grabScreen() const override;
    // Weston shows no other program where its windows are, and opens them anywhere: alone on the
    // screen, the window is all that is not background, once that has its frame's size.
    QImage pictureOfWindow(const QString& title, QSize client) const override;

private:
    double scale_;
    WaylandCompositor compositor_;
};

} // namespace plix::e2e
