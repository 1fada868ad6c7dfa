#pragma once

#include <QClipboard>
#include <QObject>
#include <QPointer>

class QMimeData;

namespace plix {

// Users saw: on Wayland the program's memory grew with every Copy, and with every text selected
//   in a field (which goes to the primary selection, for the middle button), and never came back
//   (seen with Qt 6.4 under sway): qtwayland's clipboard took the QMimeData it was given and
//   never freed it, not even when the next one or another program replaced it.
// Upstream: qtwayland 3af40c6c, "Client: Manage QMimeData lifecycle", first released in 6.5.2
//   and 6.6.0.
// Gate: the running Qt before 6.5.2, on Wayland.
// Delete when: the oldest Qt the program supports is 6.5.2.
//
// There the program frees each QMimeData the clipboard or the selection held once the program's
// next one has taken its place in that mode. Qt's own controls hand Qt new ones too (a line
// edit's selected text, its Copy and Cut), so the program watches what the clipboard holds
// rather than what it sets itself. The fix deletes the previous QMimeData as the next one is
// set, and a distribution may carry it in an older Qt: so nothing is freed at once. The program
// looks again on a later turn of the event loop, through a QPointer, and frees only what is
// still there; what Qt freed meanwhile is not freed twice. A QMimeData that another program's
// clipboard replaced is not freed then, as the fix keeps it until the program's next one comes;
// one a mode at most is held that long.
class ClipboardMimeData : public QObject {
    Q_OBJECT

public:
    // Right after the application object is made: frees what Qt lets go of from now on, where
    // the running Qt keeps it; elsewhere it does nothing.
    static void FreeWhenReplaced();
    // Whether the running Qt keeps every QMimeData given to its clipboard.
    static bool QtKeepsEveryMimeData();

    explicit ClipboardMimeData(QObject* parent = nullptr);

    // What the clipboard holds now in MODE: DATA, one the program gave it, or nullptr where
    // another program's text or nothing is there.
    void holds(QClipboard::Mode mode, const QMimeData* data);

private:
    // The program's QMimeData the clipboard and the selection were last seen holding.
    QPointer<const QMimeData> held_[2];
};

} // namespace plix
