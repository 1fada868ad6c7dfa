#pragma once

#include "pastereader.h"

#include <QScrollBar>

namespace plix {

// A vertical scroll bar whose value grows downward, with the two events the windows rely on:
//  - changed(): after every change of the value, by the user or by an assignment, except while
//    the thumb is being dragged; a drag that ends on another value than it began raises one.
//    An assignment of the value the bar already holds raises nothing.
//  - scrolled(): at each step of a thumb drag, with value() already at the thumb's position.
class VSlider : public QScrollBar {
    Q_OBJECT

public:
    explicit VSlider(QWidget* parent = nullptr);

    // The paste keys, pressed while the bar has the focus, have the clipboard's text read by it;
    // a reading is handed to pasteTaken(). A bar inserts nothing of its own.
    void setPasteReader(PasteReader reader) { pasteReader_ = reader; }

signals:
    void changed();
    void scrolled();
    void pasteTaken(const QVariant& reading);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Fusion draws no focus mark on scroll bars; a keyboard user must see which one the arrow
    // keys move. The mark is drawn inside the bar, so its size and place stay as laid out.
    void paintEvent(QPaintEvent* event) override;

private:
    void onValueChanged();
    void onSliderPressed();
    void onSliderReleased();

    int valueAtPress_ = 0;
    PasteReader pasteReader_ = nullptr;
};

} // namespace plix
