#include "colorhistory.h"

#include <QAction>

namespace plix {

ColorHistory::ColorHistory(const BodyColors& start, Apply apply, QObject* parent)
    : QObject(parent)
    , states_{Pack(start)} // The menus say "Undo" and "Redo" alone: a step has no name of its own.
    , undo_(new QAction(tr("&Undo"), this))
    , redo_(new QAction(tr("&Redo"), this))
    , current_(start)
    , apply_(std::move(apply)) {
    connect(undo_, &QAction::triggered, this, &ColorHistory::undo);
    connect(redo_, &QAction::triggered, this, &ColorHistory::redo);
    offerSteps();
}

ColorHistory::Packed ColorHistory::Pack(const BodyColors& colors) {
    Packed packed{};
    for (int group = 0; group < kGroupCount; ++group)
        for (int component = 0; component < kComponentCount; ++component)
            packed[std::size_t(group * kComponentCount + component)] =
                std::uint8_t(colors[std::size_t(group)][component]);
    return packed;
}

BodyColors ColorHistory::Unpack(const Packed& packed) {
    BodyColors colors{};
    for (std::size_t group = 0; group < colors.size(); ++group) {
        const std::size_t first = group * kComponentCount;
        colors[group] = {packed[first], packed[first + 1], packed[first + 2]};
    }
    return colors;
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

void ColorHistory::restart(const BodyColors& now) {
    // Assigned as one element rather than from a list, which g++ 14's array-bounds check
    // misreads under the sanitizers.
    states_.assign(1, Pack(now));
    at_ = 0;
    lastSerial_ = 0;
    current_ = now;
    offerSteps();
}

void ColorHistory::changed(const BodyColors& now) {
    if (applying_ || now == current_)
        return;
    current_ = now;
    // A new change drops the steps there were to redo.
    states_.resize(at_ + 1);
    if (openSerial_ != 0 && openSerial_ == lastSerial_ && at_ > 0) {
        // The gesture of the last step goes on: its step ends here now.
        states_[at_] = Pack(now);
        // A gesture that ends where it began leaves no step.
        if (states_[at_] == states_[at_ - 1]) {
            states_.pop_back();
            --at_;
            lastSerial_ = 0;
        }
    } else {
        states_.push_back(Pack(now));
        ++at_;
        lastSerial_ = openSerial_;
    }
    offerSteps();
}

void ColorHistory::undo() {
    if (at_ == 0)
        return;
    --at_;
    apply(Unpack(states_[at_]));
}

void ColorHistory::redo() {
    if (at_ + 1 >= states_.size())
        return;
    ++at_;
    apply(Unpack(states_[at_]));
}

void ColorHistory::apply(const BodyColors& colors) {
    // What an undo or redo sets is no new change, and no gesture goes on across it.
    applying_ = true;
    apply_(colors);
    applying_ = false;
    current_ = colors;
    lastSerial_ = 0;
    begin(Gesture::None);
    offerSteps();
}

void ColorHistory::offerSteps() {
    undo_->setEnabled(at_ > 0);
    redo_->setEnabled(at_ + 1 < states_.size());
}

} // namespace plix
