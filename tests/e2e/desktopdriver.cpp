#include "desktopdriver.h"

#include "waylanddesktop.h"

namespace plix::e2e {

namespace {

class X11Driver : public DesktopDriver {
public:
    Kind kind() const override { return Kind::X11; }
    QString name() const override { return QStringLiteral("X11"); }
    double scale() const override { return 1; }
    bool start() override { return true; }

    void startProgram(const QProcessEnvironment& extra, const ProgramStart& how) override {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& variable : extra.keys())
            environment.insert(variable, extra.value(variable));
        desktop_.startProgram(environment, how);
    }
    QProcess& program() override { return desktop_.program(); }
    bool programRunning() const override { return desktop_.programRunning(); }
    bool waitForProgramExit(int milliseconds) override {
        return desktop_.waitForProgramExit(milliseconds);
    }

    qint64 waitForWindow(const QString& title, int milliseconds) override {
        return qint64(desktop_.waitForWindow(title, milliseconds));
    }
    QList<qint64> windowsTitled(const QString& title) const override {
        QList<qint64> windows;
        for (quint64 window : desktop_.findWindows(title))
            windows << qint64(window);
        return windows;
    }
    QString title(qint64 window) const override { return desktop_.title(quint64(window)); }
    QSize clientSize(qint64 window) const override {
        return desktop_.geometry(quint64(window)).size();
    }
    QRect placeOnScreen(qint64 window) const override { return desktop_.geometry(quint64(window)); }
    bool waitForFocus(qint64 window, int milliseconds) const override {
        return WaitUntil(
            [&] {
                return Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")})
                           .trimmed()
                           .toLongLong() == window;
            },
            milliseconds);
    }
    // With no window manager, the keyboard goes where it is sent, and a window comes to the
    // front only when raised.
    void focus(qint64 window) override {
        desktop_.raise(quint64(window));
        desktop_.focus(quint64(window));
    }
    bool isAbove(qint64 upper, qint64 lower) const override {
        return desktop_.isAbove(quint64(upper), quint64(lower));
    }
    void setAside(qint64, int) override {}

    void click(qint64 window, QPoint at) override { desktop_.click(quint64(window), at); }
    void key(const QString& keys) override { desktop_.key(keys); }
    void type(const QString& text) override { desktop_.type(text); }
    void closeByFrame(qint64 window) override { desktop_.closeByFrame(quint64(window)); }
    void pointerTo(QPoint onScreen) override {
        xdotool({QStringLiteral("mousemove"), QString::number(onScreen.x()),
                 QString::number(onScreen.y())});
    }
    void press() override { xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}); }
    void release() override { xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}); }
    QProcessEnvironment otherProgramEnvironment() const override {
        return QProcessEnvironment::systemEnvironment();
    }

    QImage grab(qint64 window) const override { return desktop_.grab(quint64(window)); }
    bool waitForPainted(qint64 window, int milliseconds) const override {
        return desktop_.waitForPainted(quint64(window), milliseconds);
    }

    QString clipboardText() const override { return desktop_.clipboardText(); }
    void setClipboardText(const QString& text) override { desktop_.setClipboardText(text); }
    QStringList clipboardTypes() const override { return desktop_.clipboardTargets(); }
    void offerPictureOnClipboard() override { desktop_.offerPictureOnClipboard(); }

private:
    static void xdotool(const QStringList& arguments) { Run(QStringLiteral("xdotool"), arguments); }

    Desktop desktop_;
};

class WaylandDriver : public DesktopDriver {
public:
    explicit WaylandDriver(double scale)
        : desktop_(WaylandDesktop::Compositor::Sway, scale) {}

    Kind kind() const override { return Kind::Wayland; }
    QString name() const override { return QStringLiteral("sway at %1x").arg(desktop_.scale()); }
    double scale() const override { return desktop_.scale(); }
    bool start() override { return desktop_.start(); }

    void startProgram(const QProcessEnvironment& extra, const ProgramStart& how) override {
        desktop_.startProgram(extra, how);
    }
    QProcess& program() override { return desktop_.program(); }
    bool programRunning() const override { return desktop_.programRunning(); }
    bool waitForProgramExit(int milliseconds) override {
        return desktop_.waitForProgramExit(milliseconds);
    }

    qint64 waitForWindow(const QString& title, int milliseconds) override {
        return desktop_.waitForWindow(title, milliseconds).id;
    }
    QList<qint64> windowsTitled(const QString& title) const override {
        QList<qint64> windows;
        for (const WaylandDesktop::Window& window : desktop_.windowsTitled(title))
            windows << window.id;
        return windows;
    }
    QString title(qint64 window) const override { return desktop_.window(window).title; }
    QSize clientSize(qint64 window) const override { return desktop_.window(window).client.size(); }
    QRect placeOnScreen(qint64 window) const override { return desktop_.window(window).client; }
    bool waitForFocus(qint64 window, int milliseconds) const override {
        return desktop_.waitForFocus(window, milliseconds);
    }
    void focus(qint64 window) override { desktop_.focus(window); }
    bool isAbove(qint64 upper, qint64) const override { return desktop_.window(upper).focused; }
    void setAside(qint64 window, int slot) override {
        static const QPoint kPlaces[] = {{40, 40}, {1100, 40}, {40, 600}};
        desktop_.moveClientTo(window, kPlaces[qBound(0, slot, 2)]);
    }

    void click(qint64 window, QPoint at) override { desktop_.click(window, at); }
    void key(const QString& keys) override { desktop_.key(keys); }
    void type(const QString& text) override { desktop_.type(text); }
    void closeByFrame(qint64 window) override { desktop_.closeByFrame(window); }
    void pointerTo(QPoint onScreen) override {
        desktop_.swayCommand(
            QStringLiteral("seat - cursor set %1 %2").arg(onScreen.x()).arg(onScreen.y()));
    }
    void press() override { desktop_.swayCommand(QStringLiteral("seat - cursor press button1")); }
    void release() override {
        desktop_.swayCommand(QStringLiteral("seat - cursor release button1"));
    }
    QProcessEnvironment otherProgramEnvironment() const override {
        return desktop_.clientEnvironment();
    }

    QImage grab(qint64 window) const override { return desktop_.grab(window); }
    bool waitForPainted(qint64 window, int milliseconds) const override {
        return desktop_.waitForPainted(window, milliseconds);
    }

    QString clipboardText() const override { return desktop_.clipboardText(); }
    void setClipboardText(const QString& text) override { desktop_.setClipboardText(text); }
    QStringList clipboardTypes() const override { return desktop_.clipboardTypes(); }
    void offerPictureOnClipboard() override { desktop_.offerPictureOnClipboard(); }

private:
    WaylandDesktop desktop_;
};

} // namespace

std::unique_ptr<DesktopDriver> DesktopDriver::FromEnvironment() {
    const QString desktop = qEnvironmentVariable("PLIX_E2E_DESKTOP", QStringLiteral("x11"));
    if (desktop == QLatin1String("x11"))
        return std::make_unique<X11Driver>();
    if (desktop != QLatin1String("wayland"))
        qFatal("PLIX_E2E_DESKTOP must be x11 or wayland, not %s", qPrintable(desktop));
    bool ok = false;
    const double scale =
        qEnvironmentVariable("PLIX_WAYLAND_SCALE", QStringLiteral("1")).toDouble(&ok);
    if (!ok || scale <= 0)
        qFatal("PLIX_WAYLAND_SCALE must be a positive number");
    return std::make_unique<WaylandDriver>(scale);
}

} // namespace plix::e2e
