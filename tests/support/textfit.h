#pragma once

#include <QGroupBox>
#include <QRect>
#include <QStringList>
#include <QWidget>

namespace plix::test {

// Every text of the window's controls measured against its fixed box, at the font the control
// has: frame and button captions, labels (wrapped where they wrap) and "255" in each field.
// Gives one line for each text that would be cut; none when all fit.
QStringList TextsThatDoNotFit(const QWidget* window);

// Where the style puts a frame's caption, in the frame's own coordinates.
QRect FrameCaptionRect(const QGroupBox* frame);

} // namespace plix::test
