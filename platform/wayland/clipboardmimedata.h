#pragma once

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
// There the program frees each QMimeData the clipboard or the selection held once Qt has let it
// go: when another one, the program's or another program's, takes its place, or the selection
// is emptied. Qt's own controls hand Qt new ones too (a line edit's selected text, its Copy and
// Cut), so the program watches what the clipboard holds rather than what it sets itself. From
// 6.5.2 on, Qt frees the previous QMimeData itself.
class ClipboardMimeData {
public:
    // Right after the application object is made: frees what Qt lets go of from now on, where
    // the running Qt keeps it; elsewhere it does nothing.
    static void FreeWhenReplaced();
    // Whether the running Qt keeps every QMimeData given to its clipboard.
    static bool QtKeepsEveryMimeData();
};

} // namespace plix
