#pragma once

#include <QAbstractNativeEventFilter>

namespace plix {

// Users saw: when another program destroyed one of our windows outright (`xdotool
//   windowclose`, a crashed window manager's clean-up) instead of asking it to close, the widget
//   stayed open with no window on the screen: its button opened nothing, and the program never
//   saw its last window close, so it kept running.
// Upstream: none will come; Qt's xcb plugin takes no notice of DestroyNotify for its windows.
// Gate: the xcb platform only.
// Delete when: Qt's xcb plugin treats a destroyed window as closed.
//
// This treats such a window as closed through its frame.
class DestroyedWindowWatch : public QAbstractNativeEventFilter {
public:
    // Installs the one watch of the application; later calls do nothing.
    static void Install();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};

} // namespace plix
