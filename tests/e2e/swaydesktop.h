#pragma once

#include "desktopdriver.h"
#include "desktopportal.h"
#include "headlesssway.h"
#include "waylandcompositor.h"

#include <QJsonObject>
#include <QRect>

namespace plix::e2e {

// A headless sway at the output scale asked for, with the program under test as its native
// Wayland client, seen and driven from outside as a person would: windows, titles and focus from
// sway's tree, the pointer clicked through sway's seat, keys typed with wtype, the clipboard and
// the primary selection read and set with wl-paste and wl-copy, pictures taken with grim. A small
// helper (PLIX_VIRTUAL_INPUT) gives the seat a lasting pointer and keyboard.
//
// A desktop as people set one up, minus what a test cannot have: no X server, no bar. New
// windows float, centred over the one they open from. Picking goes through the desktop portal,
// which runs only where a test asks for it.
class SwayDesktop : public DesktopDriver {
public:
    explicit SwayDesktop(double scale)
        : scale_(scale) {}
    ~SwayDesktop() override;

    QString name() const override { return QStringLiteral("sway at %1x").arg(scale_); }
    double scale() const override { return scale_; }
    bool can(Capability capability) const override;
    bool start() override;
    QProcessEnvironment clientEnvironment() const override;
    QImage grabScreen() const override;

    qint64 waitForWindow(const QString& title, int milliseconds = 10000) const override;
    QList<qint64> windowsTitled(const QString& title) const override;
    QString title(qint64 window) const override { return find(window).title; }
    QSize clientSize(qint64 window) const override { return find(window).client.size(); }
    QRect placeOnScreen(qint64 window) const override { return find(window).client; }
    bool waitForFocus(qint64 window, int milliseconds = 10000) const override;
    void focus(qint64 window) override;
    // Sway raises the floating window it focuses, and only that.
    void raise(qint64 window) override { focus(window); }
    // Sway raises the floating window it focuses, which focus() waits for.
    bool isAbove(qint64 upper, qint64) const override { return find(upper).focused; }
    // Sway keeps floating windows where they are put.
    void moveTo(qint64 window, QPoint topLeft) override;
    // Sway centres a new window over the one it opens from.
    void setAside(qint64 window, int slot) override;
    // Sway asks the window to close, as a close box does.
    void closeByFrame(qint64 window) override;
    QImage grab(qint64 window) const override;
    bool waitForPainted(qint64 window, int milliseconds = 10000) const override;

    void click(qint64 window, QPoint at, Qt::MouseButton button = Qt::LeftButton) override;
    void key(const QString& keys) override;
    void type(const QString& text) override;
    void pointerTo(QPoint onScreen) override;
    void press() override;
    void release() override;
    void parkPointer() override;
    // The pointer's part in one sway command, the keys' in one wtype each run of them.
    void perform(qint64 window, const QList<Gesture>& gestures) override;

    QString clipboardText() const override;
    bool offerClipboardText(const QString& text) override;
    QStringList clipboardTypes() const override;
    void offerPictureOnClipboard() override;
    void setPrimarySelectionText(const QString& text) override;
    void requestSize(qint64 window, QSize size) override;
    QString appId(qint64 window) const override { return find(window).appId; }
    bool offerPicking() override;
    bool pickAt(qint64 window, QPoint at) override;
    QString whyPicksFail() const override { return DesktopPortal::WhyPicksFail(scale_); }
    // Slurp, which the portal asks for the point, gives up on Escape and on the right button.
    bool giveUpPick(GiveUp) override { return portal_ && portal_->giveUp(); }
    bool waitForPickUnderway(int milliseconds = 15000) override {
        return portal_ && portal_->waitForPickUnderway(milliseconds);
    }
    int picksStarted() const override { return portal_ ? portal_->picksStarted() : 0; }

private:
    struct Window {
        qint64 id = 0; // 0: no such window
        QString title;
        QString appId;
        // The client area, in logical pixels on the output, where the frame is the client's size
        // (its size is the client's own in any case).
        QRect client;
        bool focused = false;
    };
    QList<Window> windows() const;
    Window find(qint64 id) const;
    QByteArray sway(const QStringList& arguments) const;
    // A sway command, as a user would bind to a key; one that sway refuses stops the test.
    void swayCommand(const QString& command) const;
    static void CollectWindows(const QJsonObject& node, QList<Window>& windows);

    double scale_;
    HeadlessSway sway_;
    std::unique_ptr<QProcess> input_; // the seat's lasting pointer and keyboard
    std::unique_ptr<DesktopPortal> portal_;
};

} // namespace plix::e2e
