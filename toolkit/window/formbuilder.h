#pragma once

#include "model/colorgroup.h"
#include "toolkit/appearance/programfont.h"

#include <QFont>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace plix {

enum class ControlKind { Slider, NumberField, Frame, Label, Line, PushButton, PictureBox };

// One control of a window layout. Places and sizes are in twips, measured from the container's
// top-left corner; a line runs from (x, y) to (x2, y2), both ends drawn.
struct ControlSpec {
    QString name;
    ControlKind kind = ControlKind::Label;
    QString container; // empty: the window itself
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int x2 = 0;
    int y2 = 0;
    int tabIndex = -1;                   // -1: no place in the tab order (lines)
    QString caption;                     // caption of a frame, label or button; text of a field
    int value = 0;                       // slider
    int maximum = 0;                     // slider
    int maxLength = 0;                   // field; 0: no limit
    std::optional<ColorValue> foreColor; // label caption, or line color
    std::optional<ColorValue> backColor; // label, picture box
    std::optional<FontSpec> font;        // none: the program's default font
    bool wordWrap = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    QString accessibleName;
    QString accessibleDescription;
};

// Where a layout puts the named control in its window's client area, in logical pixels, through
// whatever containers hold it; an empty rectangle when the layout has no such control.
QRect ControlPlace(const std::vector<ControlSpec>& specs, const QString& name);

// Creates a window's controls from its layout. The specs come in stacking order, top first:
// every control ends up below the ones listed before it in the same container. A container
// must be listed before the controls it holds. The tab order follows the tab indices over the
// whole window, whatever a control's container. Each control is named after its spec, so
// QObject::findChild() finds it. Gives the first control in the tab order that takes the focus.
QWidget* BuildForm(QWidget* window, const std::vector<ControlSpec>& topFirst);

} // namespace plix
