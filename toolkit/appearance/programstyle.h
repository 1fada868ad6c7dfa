#pragma once

#include <QProxyStyle>

namespace plix {

// Fusion, as every window of the program is drawn, with frames drawn the classic way: the
// caption sits in the frame's top border, whose line runs through the middle of the caption and
// is broken behind it. Fusion puts the caption above the border, a whole text line lower, where
// the layouts' sliders would poke above it. With Qt 6.4 it also fills the scroll bars' grooves
// in strips, with Fusion's pixels, so that Qt paints them without its threads.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT

public:
    ProgramStyle();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

    // How far the caption starts from the frame's left edge, and the gap left on either side
    // of it in the border line, in logical pixels.
    static constexpr int kCaptionIndent = 8;
    static constexpr int kCaptionGap = 2;
};

} // namespace plix
