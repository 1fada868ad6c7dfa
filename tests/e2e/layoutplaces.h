#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

namespace plix::e2e {

enum class LayoutWindow { Main, Help, About };

// Where a window's layout puts a control, in its client area at 96 dpi: the same table the
// program builds the window from. Naming a control the layout lacks stops the test.
QRect PlaceOf(LayoutWindow window, const char* control);
inline QPoint MiddleOf(LayoutWindow window, const char* control) {
    return PlaceOf(window, control).center();
}
// The name screen readers are told for a control of the layout: its own, or else its caption.
QString AccessibleNameOf(LayoutWindow window, const char* control);

} // namespace plix::e2e
