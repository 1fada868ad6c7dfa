#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace plix {

// Users saw: on Wayland the program sometimes aborted as Help or About closed soon after opening
//   (seen with Qt 6.4.2 under sway: "wl_proxy_unref: Assertion 'proxy->refcount > 0' failed" in
//   Qt's Wayland event thread): hiding a window destroys its pending frame callback on the main
//   thread while the event thread may be handling that callback's answer, destroying it too.
// Upstream: qtwayland eaa7c263, "Fix frame sync related to unprotected multithread access",
//   first released in 6.4.3 and 6.5.0.
// Gate: the running Qt before 6.4.3, on Wayland.
// Delete when: the oldest Qt the program supports is 6.4.3.
//
// There a window asked to close first asks Qt for an update, which Qt holds back until the
// window's pending frame callback has been answered and freed, and closes when the update comes;
// with no frame pending the update comes at once. A compositor that never answers the frame
// delays the close by kLimitMs at most.
class FrameSyncedClose : public QObject {
    Q_OBJECT

public:
    static constexpr int kLimitMs = 500;

    // Looks after the closing of a top-level window where Qt's frame callbacks need it;
    // elsewhere it does nothing.
    static void Install(QWidget* window);
    // Whether the running Qt can free a frame callback twice as a window hides.
    static bool QtRacesOnFrameCallbacks();
    // From now on every window closes at once: the program is ending, and Qt gives up quitting
    // when a window does not close when asked.
    static void CloseAtOnceFromNowOn();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FrameSyncedClose(QWidget* window);
    void closeNow();

    QWidget* window_;
    QTimer limit_;
    bool waiting_ = false;
    bool closing_ = false;
    static inline bool atOnce_ = false;
};

} // namespace plix
