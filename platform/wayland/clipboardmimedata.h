#pragma once

class QMimeData;

namespace plix {

// Users saw: on Wayland the program's memory grew with every Copy and never came back (seen with
//   Qt 6.4 under sway): qtwayland's clipboard took the QMimeData it was given and never freed it,
//   not even when the next Copy or another program replaced it.
// Upstream: qtwayland 3af40c6c, "Client: Manage QMimeData lifecycle", first released in 6.5.2
//   and 6.6.0.
// Gate: the running Qt before 6.5.2, on Wayland.
// Delete when: the oldest Qt the program supports is 6.5.2.
//
// There every Copy hands the clipboard the same QMimeData, emptied and filled again, so what Qt
// keeps is one object. Qt 6.4 re-offers a QMimeData it is given again without touching the old
// one; from 6.5.2 on, Qt frees the previous QMimeData when a new one is set, so there each Copy
// must hand it a new one.
class ClipboardMimeData {
public:
    // An empty QMimeData for the next Copy, to be given to QClipboard::setMimeData(): a new one
    // where Qt frees what it is given, the program's one reused one where Qt would keep it
    // forever.
    static QMimeData* ForNextCopy();
    // Whether the running Qt keeps every QMimeData given to its clipboard.
    static bool QtKeepsEveryMimeData();
};

} // namespace plix
