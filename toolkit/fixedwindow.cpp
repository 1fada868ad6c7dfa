#include "fixedwindow.h"

#include "destroyedwindowwatch.h"
#include "twips.h"

#include <QIcon>

namespace plix {

FixedWindow::FixedWindow(const WindowSpec& spec, const std::vector<ControlSpec>& controlsTopFirst)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint) {
    DestroyedWindowWatch::Install();
    setObjectName(spec.name);
    setWindowTitle(spec.title);
    if (!spec.iconResource.isEmpty())
        setWindowIcon(QIcon(spec.iconResource));
    // setGeometry(), unlike move(), places the client area rather than the frame; on X11 it is
    // honoured when set before the first show. Wayland compositors place windows themselves.
    const QRect client = TwipsRect(spec.x, spec.y, spec.clientWidth, spec.clientHeight);
    setFixedSize(client.size());
    setGeometry(client);
    controls_ = BuildForm(this, controlsTopFirst);
    // Given before the first show, the focus lands there as soon as the window is active.
    if (QWidget* first = controls_.firstFocus())
        first->setFocus(Qt::OtherFocusReason);
}

} // namespace plix
