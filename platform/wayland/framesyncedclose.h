#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace plix {

// Users saw: on Wayland the program aborted as Help, About or a context menu closed soon after
//   it had painted (seen with Qt 6.4.2 under sway: "wl_proxy_unref: Assertion
//   'proxy->refcount > 0' failed" in Qt's Wayland event thread), or, on a busy machine, printed
//   "QMutex: destroying locked mutex" and then aborted, corrupted its heap or stopped repainting.
//   Qt's Wayland event thread answers a window's frame callback by destroying it before taking
//   the window's frame-sync mutex, while hiding the window destroys a pending frame callback on
//   the main thread without that mutex; and the answer hands the main thread its update while
//   the event thread still holds the mutex, so a window closed and deleted on that update is
//   freed with the mutex locked.
// Upstream: qtwayland eaa7c263, "Fix frame sync related to unprotected multithread access",
//   first released in 6.4.3 and 6.5.0.
// Gate: on Wayland, the Qt Wayland client library the process loaded before 6.4.3 (its file's
//   version; QtCore's where the file tells none).
// Delete when: the oldest Qt the program supports is 6.4.3.
//
// There a window asked to close stops painting, since each flushed paint asks for a frame
// callback (no update, expose or paint of what was marked dirty before the close reaches it),
// and asks Qt for an update, which Qt delivers once the frame callback it waits for is answered;
// Qt hands that answer over on a later turn, by which time a paint may have asked for another, so
// the window asks for one more update and closes on that one. Each request takes the frame-sync
// mutex, so it returns only after the event thread has let the mutex go. On a Qt with the fix
// this costs at most two frames. A compositor that never answers the frame delays the
// close by kLimitMs at most.
class FrameSyncedClose : public QObject {
    Q_OBJECT

public:
    static constexpr int kLimitMs = 500;

    // Looks after the closing of a top-level window or popup where Qt's frame callbacks need
    // it; elsewhere it does nothing.
    static void Install(QWidget* window);
    // Whether the running Qt can free a frame callback twice as a window hides, or free a window
    // whose frame-sync mutex its event thread holds.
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
    bool heldUpdate_ = false;  // a paint held back while waiting
    bool updatedOnce_ = false; // the first update since the close was asked for has come
    static inline bool atOnce_ = false;
};

} // namespace plix
