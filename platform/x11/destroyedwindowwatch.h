#pragma once

#include <QAbstractNativeEventFilter>

namespace plix {

// On X11 another program can destroy one of our windows outright (`xdotool windowclose`, a
// crashed window manager's clean-up) instead of asking it to close. Qt takes no notice: the
// widget would stay open with no window on the screen, its single-instance button would show
// nothing, and the program would never see its last window close. This treats such a window
// as closed through its frame.
class DestroyedWindowWatch : public QAbstractNativeEventFilter {
public:
    // Installs the one watch of the application; later calls do nothing.
    static void Install();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};

} // namespace plix
