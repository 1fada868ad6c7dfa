#include "numberfield.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QValidator>

namespace plix {

namespace {

// QLineEdit's own maxLength truncates a paste to fit; a validator refuses a keystroke, paste or
// drop as a whole and QLineEdit then keeps the text it had.
class FieldValidator : public QValidator {
public:
    explicit FieldValidator(NumberField* field)
        : QValidator(field)
        , field_(field) {}

    State validate(QString& input, int&) const override {
        return field_->accepts(input) ? Acceptable : Invalid;
    }

private:
    const NumberField* field_;
};

} // namespace

NumberField::NumberField(QWidget* parent)
    : QLineEdit(parent) {
    setValidator(new FieldValidator(this));
    // Filled in the window's color where the style's rounded frame leaves the corners open, the
    // field is opaque: rewriting it at each slider step then repaints nothing beneath it.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    connect(this, &QLineEdit::textChanged, this, &NumberField::onTextChanged);
}

void NumberField::setMaximumTextLength(int length) {
    maxTextLength_ = length;
}

bool NumberField::accepts(const QString& text) const {
    if (text.size() > maxTextLength_)
        return false;
    return !acceptor_ || acceptor_(text);
}

void NumberField::assign(const QString& text) {
    if (text == this->text())
        return;
    setText(text);
}

QVariant NumberField::readPaste(const QString& text) const {
    if (!pasteReader_ || text.isEmpty() || isReadOnly())
        return {};
    return pasteReader_(text);
}

bool NumberField::offerPaste(const QString& text) {
    const QVariant reading = readPaste(text);
    if (!reading.isValid())
        return false;
    emit pasteTaken(reading);
    return true;
}

bool NumberField::couldHold(const QString& inserted) const {
    return text().size() - selectedText().size() + inserted.size() <= maxTextLength_;
}

void NumberField::insertPasted(const QString& text) {
    // QLineEdit::paste() would fetch the clipboard again, which for a long text from another
    // program is a second transfer of all of it; a text too long for the field is refused
    // whole anyway.
    if (couldHold(text))
        paste();
}

void NumberField::pasteFromClipboard() {
    const QString text = QGuiApplication::clipboard()->text();
    if (!offerPaste(text))
        insertPasted(text);
}

void NumberField::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        // As QLineEdit reads it: on X11, Ctrl+Shift+Insert pastes the selection.
        QClipboard* clipboard = QGuiApplication::clipboard();
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               clipboard->supportsSelection();
        const QString text =
            clipboard->text(selection ? QClipboard::Selection : QClipboard::Clipboard);
        if (offerPaste(text) || !couldHold(text)) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void NumberField::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // The menu's Paste calls QLineEdit::paste(), which only inserts. Qt 6.4 names none of the
    // menu's entries, so Paste is known by that connection, never by its translated caption,
    // and given the field's own paste instead. Qt 6.4 connects it by the slot's signature,
    // later releases by the member function.
    for (QAction* action : menu->actions()) {
        if (disconnect(action, &QAction::triggered, this, &QLineEdit::paste) ||
            disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))) {
            connect(action, &QAction::triggered, this, &NumberField::pasteFromClipboard);
            break;
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void NumberField::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() &&
        offerPaste(clipboard->text(QClipboard::Selection))) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

bool NumberField::wouldKeepDrop(const QString& text, const QVariant& reading, QPoint at) {
    if (isReadOnly() || text.isEmpty())
        return false;
    if (reading.isValid())
        return true;
    // QLineEdit inserts a drop where it falls, leaving any selection in place.
    return text.size() + this->text().size() <= maxTextLength_ &&
           accepts(QString(this->text()).insert(cursorPositionAt(at), text));
}

void NumberField::dragEnterEvent(QDragEnterEvent* event) {
    // A drag from another program hands its text over anew each time it is asked for it.
    dragData_ = event->mimeData();
    dragText_ = dragData_->text();
    dragReading_ = readPaste(dragText_);
    // QLineEdit answers the entry as its first move.
    QLineEdit::dragEnterEvent(event);
}

void NumberField::dragMoveEvent(QDragMoveEvent* event) {
    QLineEdit::dragMoveEvent(event);
    if (event->mimeData() != dragData_) {
        dragData_ = event->mimeData();
        dragText_ = dragData_->text();
        dragReading_ = readPaste(dragText_);
    }
    // Only a copy is offered: the field never takes text away from where it came from.
    if (wouldKeepDrop(dragText_, dragReading_, event->position().toPoint()) &&
        (event->possibleActions() & Qt::CopyAction)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void NumberField::dragLeaveEvent(QDragLeaveEvent* event) {
    forgetDrag();
    QLineEdit::dragLeaveEvent(event);
}

void NumberField::forgetDrag() {
    dragData_ = nullptr;
    dragText_.clear();
    dragReading_.clear();
}

void NumberField::dropEvent(QDropEvent* event) {
    const bool entered = event->mimeData() == dragData_;
    const QString text = entered ? dragText_ : event->mimeData()->text();
    const QVariant reading = entered ? dragReading_ : readPaste(text);
    forgetDrag();
    // QLineEdit answers every drop it receives as the action proposed, a move included, also
    // when its rule then refuses the text: a source that deletes what it moved would lose it.
    if (!wouldKeepDrop(text, reading, event->position().toPoint()) ||
        !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return;
    }
    if (reading.isValid()) {
        emit pasteTaken(reading);
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    QLineEdit::dropEvent(event);
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void NumberField::onTextChanged(const QString& text) {
    // The validator covers the keyboard, the clipboard and drops. Text set from outside the
    // editor (Qt's accessibility interface sets, inserts and replaces text with setText(), past
    // the validator) is caught here and put back before anyone is told of a change.
    if (!accepts(text)) {
        setText(acceptedText_);
        return;
    }
    acceptedText_ = text;
    emit changed();
}

} // namespace plix
