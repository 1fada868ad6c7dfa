#include "colorhistory.h"

#include <QAction>
#include <QUndoCommand>

namespace plix {

// One step: the colors before and after it. Pushed once the change is made, so its first redo
// has nothing to do; the steps of one gesture merge into the first.
class ColorHistory::Step : public QUndoCommand {
public:
    Step(ColorHistory* history, const BodyColors& before, const BodyColors& after, int serial)
        : history_(history)
        , before_(before)
        , after_(after)
        , serial_(serial) {}

    int id() const override { return serial_ == 0 ? -1 : 1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* later = static_cast<const Step*>(other);
        if (later->serial_ != serial_)
            return false;
        after_ = later->after_;
        // A gesture that ends where it began leaves no step.
        setObsolete(after_ == before_);
        return true;
    }
    void undo() override { history_->apply(before_); }
    void redo() override {
        if (made_)
            history_->apply(after_);
        made_ = true;
    }

private:
    ColorHistory* history_;
    BodyColors before_;
    BodyColors after_;
    int serial_;
    bool made_ = false;
};

ColorHistory::ColorHistory(const BodyColors& start, Apply apply, QObject* parent)
    : QObject(parent)
    , undo_(stack_.createUndoAction(this))
    , redo_(stack_.createRedoAction(this))
    , current_(start)
    , apply_(std::move(apply)) {
    // The menus say "Undo" and "Redo" alone: a step has no name of its own.
    connect(&stack_, &QUndoStack::undoTextChanged, undo_, [this] { undo_->setText(tr("&Undo")); });
    connect(&stack_, &QUndoStack::redoTextChanged, redo_, [this] { redo_->setText(tr("&Redo")); });
    undo_->setText(tr("&Undo"));
    redo_->setText(tr("&Redo"));
}

void ColorHistory::begin(Gesture gesture, int control) {
    if (gesture != Gesture::Load && gesture == open_ && control == openControl_)
        return;
    open_ = gesture;
    openControl_ = control;
    openSerial_ = gesture == Gesture::None ? 0 : ++serials_;
}

void ColorHistory::end(Gesture gesture, int control) {
    if (gesture == open_ && control == openControl_)
        begin(Gesture::None);
}

void ColorHistory::changed(const BodyColors& now) {
    if (applying_ || now == current_)
        return;
    const BodyColors before = current_;
    current_ = now;
    stack_.push(new Step(this, before, now, openSerial_));
}

void ColorHistory::apply(const BodyColors& colors) {
    // What an undo or redo sets is no new change, and no gesture goes on across it.
    applying_ = true;
    apply_(colors);
    applying_ = false;
    current_ = colors;
    begin(Gesture::None);
}

} // namespace plix
