#include "fixedwindow.h"

#include "platform/platformwindow.h"
#include "platform/process/showheadroom.h"
#include "screenfit.h"
#include "toolkit/appearance/programfont.h"
#include "twips.h"
#include "windowicon.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace plix {

namespace {

constexpr char kReadAsDialog[] = "plixReadAsDialog";

QAccessibleInterface* DialogAccessible(const QString&, QObject* object) {
    if (object && object->isWidgetType() && object->property(kReadAsDialog).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
    return nullptr;
}

} // namespace

FixedWindow::FixedWindow(const WindowSpec& spec, const std::vector<ControlSpec>& controlsTopFirst)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint) {
    setObjectName(spec.name);
    setWindowTitle(spec.title);
    PreparePlatformWindow(this);
    setFont(ProgramFont(DefaultFontSpec()));
    if (!spec.icon.isEmpty())
        setWindowIcon(WindowIcon(spec.icon));
    // setGeometry(), unlike move(), places the client area rather than the frame; on X11 it is
    // honoured when set before the first show. Wayland compositors place windows themselves.
    const QRect client = TwipsRect(spec.x, spec.y, spec.clientWidth, spec.clientHeight);
    setFixedSize(client.size());
    setGeometry(client);
    QWidget* firstFocus = BuildForm(this, controlsTopFirst);
    if (spec.readAsDialog) {
        static const bool installed = (QAccessible::installFactory(&DialogAccessible), true);
        Q_UNUSED(installed);
        setProperty(kReadAsDialog, true);
        // What a screen reader reads out for the dialog as a whole: its texts, top to bottom.
        QList<QLabel*> labels = findChildren<QLabel*>();
        std::sort(labels.begin(), labels.end(),
                  [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
        QStringList texts;
        for (QLabel* label : labels)
            if (!label->text().isEmpty())
                texts << label->text().trimmed();
        setAccessibleDescription(texts.join(u' '));
    }
    // Given before the first show, the focus lands there as soon as the window is active.
    if (firstFocus)
        firstFocus->setFocus(Qt::OtherFocusReason);
}

void FixedWindow::setVisible(bool visible) {
    if (visible && !isVisible()) {
        ShowHeadroom::Ensure();
        FitOnScreen();
    }
    QWidget::setVisible(visible);
}

void FixedWindow::FitOnScreen() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QScreen* screen = QGuiApplication::screenAt(geometry().center());
    if (!screen)
        screen = this->screen();
    if (!screen)
        return;
    const QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    fittedWithMargins_ = margins;
    const QRect frame = geometry() + margins;
    const QPoint shift = FittedTopLeft(frame, screen->availableGeometry()) - frame.topLeft();
    if (!shift.isNull())
        setGeometry(geometry().translated(shift));
}

void FixedWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // A window manager moves the window as it frames it; the frame it then reports is counted
    // once. A move by the user never changes the margins, so it is never undone here.
    if (!framedFit_ && isVisible() && windowHandle() &&
        windowHandle()->frameMargins() != fittedWithMargins_) {
        framedFit_ = true;
        FitOnScreen();
    }
}

void FixedWindow::changeEvent(QEvent* event) {
    // Qt's own title bar on Wayland offers a maximize button on every window, whatever its flags
    // say; here the button changes nothing, as a missing one would.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized))
        setWindowState(windowState() & ~Qt::WindowMaximized);
    QWidget::changeEvent(event);
}

} // namespace plix
