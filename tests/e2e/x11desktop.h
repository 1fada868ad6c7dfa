#pragma once

#include "desktopdriver.h"

#include <QProcess>

#include <memory>

struct _XDisplay;

namespace plix::e2e {

// The desktop of an X server of the test's own (Xvfb, which the test's wrapper starts), with no
// window manager: windows open where the program puts them, keep the stacking order the X
// server gives them, and get the keyboard only where it is sent. The program is seen and driven
// from outside as a person would: xdotool for the mouse and keyboard, xwininfo and xprop for
// places and titles, xclip for the clipboard, ImageMagick's import for pictures.
class X11Desktop : public DesktopDriver {
public:
    ~X11Desktop() override;
    QString name() const override { return QStringLiteral("X11"); }
    double scale() const override { return 1; }
    bool can(Capability capability) const override;
    bool start() override { return true; }
    QProcessEnvironment clientEnvironment() const override {
        return QProcessEnvironment::systemEnvironment();
    }
    QImage grabScreen() const override;

    qint64 waitForWindow(const QString& title, int milliseconds = 10000) const override;
    QList<qint64> windowsTitled(const QString& title) const override;
    // The title a window manager shows: the UTF-8 _NET_WM_NAME, or else WM_NAME.
    QString title(qint64 window) const override;
    QSize clientSize(qint64 window) const override { return placeOnScreen(window).size(); }
    QRect placeOnScreen(qint64 window) const override;
    bool waitForFocus(qint64 window, int milliseconds = 10000) const override;
    void focus(qint64 window) override;
    void raise(qint64 window) override;
    // The stacking order the X server keeps.
    bool isAbove(qint64 upper, qint64 lower) const override;
    void moveTo(qint64 window, QPoint topLeft) override;
    // Nothing covers the main window but what the program puts there.
    void setAside(qint64, int) override {}
    void closeByFrame(qint64 window) override;
    QImage grab(qint64 window) const override;
    bool waitForPainted(qint64 window, int milliseconds = 10000) const override;
    // A window is listed once it is mapped, and with no window manager a mapped window takes
    // the pointer's events at once; a picture of it is not needed, and of a window whose
    // program is failing can hang the X server's reader.
    bool waitForInput(qint64, int = 10000) const override { return true; }

    void click(qint64 window, QPoint at, Qt::MouseButton button = Qt::LeftButton) override;
    void key(const QString& keys) override;
    void type(const QString& text) override;
    void pointerTo(QPoint onScreen) override;
    void press() override;
    void release() override;
    void parkPointer() override;
    // In one xdotool command.
    void perform(qint64 window, const QList<Gesture>& gestures) override;

    QString clipboardText() const override;
    bool offerClipboardText(const QString& text) override;
    QStringList clipboardTypes() const override;
    void offerPictureOnClipboard() override;
    // xclipboard, X11's own keeper of the clipboard's text.
    bool startClipboardManager() override;
    void setPrimarySelectionText(const QString& text) override;
    void destroyWindow(qint64 window) override;
    // Waits for the program to hold the pointer: its picker's window, off the screen, is mapped.
    bool pickAt(qint64 window, QPoint at) override;
    bool giveUpPick(GiveUp how) override;
    bool waitForPickUnderway(int milliseconds = 15000) override {
        return waitForPicker(true, milliseconds);
    }
    // The test itself is the other program, on a connection of its own.
    bool grabPointer() override;
    void ungrabPointer() override;

private:
    // Until the program's picker window is up (or, UNDERWAY false, gone again).
    bool waitForPicker(bool underway, int milliseconds = 5000) const;

    std::unique_ptr<QProcess> clipboardManager_;
    _XDisplay* grabbing_ = nullptr; // the connection that holds the pointer
};

} // namespace plix::e2e
