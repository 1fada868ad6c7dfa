#pragma once

#include <QSize>

namespace plix::e2e {

// Qt's own title bar, which it draws where the desktop leaves title bars to its clients: its
// margins around the client area, the space its icon takes at the left and its three buttons at
// the right, in logical pixels. The title is centred over the whole bar and clipped to what lies
// between.
struct QtTitleBar {
    static constexpr int kFrameSide = 3;
    static constexpr int kHeight = 30;
    static constexpr int kIconEnd = 3 + 5 + 22 + 5;
    static constexpr int kButtonsWidth = 3 * 18 + 2 * 5 + 8 + 5;

    // A window's size with its frame, title bar and all, in logical pixels.
    static QSize Framed(QSize client) {
        return client + QSize(2 * kFrameSide, kHeight + kFrameSide);
    }
};

} // namespace plix::e2e
