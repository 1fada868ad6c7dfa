#pragma once

#include "colorgroup.h"

#include <QObject>
#include <QUndoStack>

#include <functional>

class QAction;

namespace plix {

// The main window's one history of color changes, for undo and redo. A step holds the five colors
// before and after one whole change as a person thinks of it: the changes of one gesture (a
// press and release of the pointer on a slider, a run of keys or wheel turns on one slider, the
// edit of one field, one paste, drop or pick) make one step, however many groups it moves; a
// change of no gesture is a step of its own. An undo or redo sets all five groups through the
// window's own way of loading colors, which the history does not record.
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

    QAction* undoAction() const { return undo_; }
    QAction* redoAction() const { return redo_; }

private:
    class Step;

    void apply(const BodyColors& colors);

    QUndoStack stack_;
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
