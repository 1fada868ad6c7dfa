#pragma once

#include "model/colorgroup.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QAction;

namespace plix {

// The main window's one history of color changes, for undo and redo. A step holds the five colors
// before and after one whole change as a person thinks of it: the changes of one gesture (a
// press and release of the pointer on a slider, a run of keys or wheel turns on one slider, the
// edit of one field, one paste, drop or pick) make one step, however many groups it moves; a
// change of no gesture is a step of its own. An undo or redo sets all five groups through the
// window's own way of loading colors, which the history does not record.
//
// The history is kept for the whole run, as the five colors after each step, packed: a long
// session of changes costs a few bytes each, not an object each.
class ColorHistory : public QObject {
    Q_OBJECT

public:
    enum class Gesture { None, Pointer, Keys, Field, Load };
    using Apply = std::function<void(const BodyColors&)>;

    ColorHistory(const BodyColors& start, Apply apply, QObject* parent = nullptr);

    // The changes that follow belong to this gesture on CONTROL (any number the window gives its
    // controls by), until another begins or it ends. A Load always begins a step of its own;
    // the other gestures go on where the same one was the last to change a color.
    void begin(Gesture gesture, int control = -1);
    // The gesture under way, if it is this one, is over.
    void end(Gesture gesture, int control = -1);
    // The colors now, after a change of any kind.
    void changed(const BodyColors& now);
    // The history starts again from NOW, with nothing to undo or redo: for what the window holds
    // before the user has done anything.
    void restart(const BodyColors& now);

    QAction* undoAction() const { return undo_; }
    QAction* redoAction() const { return redo_; }

private:
    // The five colors, each component in a byte.
    using Packed = std::array<std::uint8_t, kGroupCount * kComponentCount>;
    static Packed Pack(const BodyColors& colors);
    static BodyColors Unpack(const Packed& packed);

    void undo();
    void redo();
    void apply(const BodyColors& colors);
    void offerSteps();

    // The colors at the start and after each step; at_ is where the window is, the steps after it
    // are there to redo.
    std::vector<Packed> states_;
    std::size_t at_ = 0;
    // The gesture the last step came from, which later changes of the same gesture join; 0: none.
    int lastSerial_ = 0;
    QAction* undo_;
    QAction* redo_;
    BodyColors current_;
    Apply apply_;
    Gesture open_ = Gesture::None;
    int openControl_ = -1;
    int openSerial_ = 0;
    int serials_ = 0;
    bool applying_ = false;
};

} // namespace plix
