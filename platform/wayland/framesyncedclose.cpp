#include "framesyncedclose.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>

#include <link.h>

namespace plix {

namespace {

// The version in the file name of the Qt Wayland client library this process loaded
// (libQt6WaylandClient.so.6.4.2): the plugin that races is that library's, packaged apart from
// QtCore and updated on its own. Null where no such file is loaded or its name tells none.
QVersionNumber LoadedWaylandClientVersion() {
    QString path;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const QString name = QString::fromLocal8Bit(info->dlpi_name);
            if (!name.contains(QLatin1String("libQt6WaylandClient.so")))
                return 0;
            *static_cast<QString*>(found) = name;
            return 1;
        },
        &path);
    if (path.isEmpty())
        return {};
    const QString file = QFileInfo(QFileInfo(path).canonicalFilePath()).fileName();
    const qsizetype so = file.indexOf(QLatin1String(".so."));
    if (so < 0)
        return {};
    const QVersionNumber version = QVersionNumber::fromString(file.mid(so + 4));
    return version.segmentCount() == 3 ? version : QVersionNumber();
}

} // namespace

bool FrameSyncedClose::QtRacesOnFrameCallbacks() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    // The windows are the running Qt's Wayland plugin's, whatever Qt this was built with.
    static const QVersionNumber loaded = LoadedWaylandClientVersion();
    const QVersionNumber version = loaded.isNull() ? QLibraryInfo::version() : loaded;
    return version < QVersionNumber(6, 4, 3);
}

void FrameSyncedClose::CloseAtOnceFromNowOn() {
    atOnce_ = true;
}

void FrameSyncedClose::Install(QWidget* window) {
    if (QtRacesOnFrameCallbacks())
        new FrameSyncedClose(window);
}

FrameSyncedClose::FrameSyncedClose(QWidget* window)
    : QObject(window)
    , window_(window) {
    limit_.setSingleShot(true);
    limit_.setInterval(kLimitMs);
    connect(&limit_, &QTimer::timeout, this, &FrameSyncedClose::closeNow);
    window->installEventFilter(this);
}

bool FrameSyncedClose::eventFilter(QObject* watched, QEvent* event) {
    QWindow* handle = window_->windowHandle();
    if (watched == window_ && event->type() == QEvent::Close && !closing_ && !atOnce_ && handle &&
        window_->isVisible()) {
        event->ignore();
        if (!waiting_) {
            waiting_ = true;
            // A flushed paint asks for a new frame callback; from now on none comes.
            window_->setUpdatesEnabled(false);
            // The window's handle is made at its first showing, after this was installed.
            handle->installEventFilter(this);
            handle->requestUpdate();
            limit_.start();
        }
        return true;
    }
    if (waiting_ && watched == window_ &&
        (event->type() == QEvent::UpdateRequest || event->type() == QEvent::UpdateLater)) {
        // Qt paints what was marked dirty before the close, a button's release say, whether or
        // not updates are enabled; that paint would ask for a frame callback after the one
        // waited for was answered, and the close would destroy it under the event thread.
        heldUpdate_ = true;
        return true;
    }
    if (waiting_ && watched == handle && event->type() == QEvent::Expose) {
        // An expose paints at once; the window is about to go.
        heldUpdate_ = true;
        return true;
    }
    if (watched == handle && event->type() == QEvent::UpdateRequest && waiting_) {
        // The update may come from the event thread's answer to one frame callback while that
        // thread still holds the frame-sync mutex. Qt takes the mutex to look at a new request,
        // so this returns only once the event thread has let it go.
        handle->requestUpdate();
        // Qt hands over the answer to a frame callback on a later turn without looking again:
        // where the window painted in between (a button's own repaint as it is clicked), that
        // paint's frame callback is pending when the first update comes. Nothing paints now, so
        // the next update comes once no frame callback is pending.
        if (!updatedOnce_) {
            updatedOnce_ = true;
            return true;
        }
        closeNow();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void FrameSyncedClose::closeNow() {
    if (!waiting_)
        return;
    waiting_ = false;
    updatedOnce_ = false;
    limit_.stop();
    closing_ = true;
    window_->close();
    closing_ = false;
    // Shown again (or still shown, where the window refused to close), it paints as before.
    window_->setUpdatesEnabled(true);
    // Qt posts no new update while the one held back is outstanding; where the window stays, it
    // is posted again. A window shown again is painted on its expose.
    if (heldUpdate_ && window_->isVisible())
        QCoreApplication::postEvent(window_, new QEvent(QEvent::UpdateRequest),
                                    Qt::LowEventPriority);
    heldUpdate_ = false;
}

} // namespace plix
