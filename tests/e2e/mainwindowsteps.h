#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

namespace plix::e2e {

class DesktopDriver;

// Places on the main window a person aims at, in its client area in logical pixels, from its
// layout: the color groups' fields and sliders by group (0 the background, then text, link,
// visited link, active link) and component (red, green, blue).
QPoint FieldAt(int group, int component);
QRect SliderPlace(int group, int component);
// The arrow buttons are squares at the slider's ends.
QPoint UpperArrow(int group, int component);
QPoint LowerArrow(int group, int component);
// The track just above the lower arrow, below the thumb wherever a default value puts it.
QPoint TrackNearBottom(int group, int component);
QPoint CopyButton();

// Clicks Copy to Clipboard and reads what another program then gets from the clipboard; while
// the program takes the clipboard over, a reader briefly finds it empty. Something else is put
// there first, so the copy is seen to replace it; when it never does, the answer says so. A
// program drawn at a scale of its own (QT_SCALE_FACTOR) on X11 gives it.
QString CopiedTag(DesktopDriver& desktop, qint64 main, double programScale = 1);

// Opens Help or About with its button on the main window, and, as a person would, sets it aside
// in place SLOT where the desktop puts it over the main window (see DesktopDriver::setAside);
// 0 when it never appears.
qint64 OpenFromMain(DesktopDriver& desktop, qint64 main, QPoint button, const QString& title,
                    int slot);

// The user goes back to the main window, with a click that changes nothing: on the upper arrow
// of the text group's red slider, at 0. The slider then shows its focus mark, which it draws
// only once the program knows its window has the focus again. On Wayland, Qt learns that a
// round trip after the compositor says so, and a click on Help or About before then would ask
// for the open window's activation on behalf of the window that has just lost the focus,
// which the compositor refuses.
void BackToMain(DesktopDriver& desktop, qint64 main);

} // namespace plix::e2e
