#include "numberfield.h"

#include "clipboard.h"
#include "platform/wayland/framesyncedclose.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMimeData>
#include <QValidator>

namespace plix {

namespace {

// A menu entry's key, after a tab, as Qt's own edit menu writes it: left out where the program
// shows no keys in context menus, or where a shortcut of the window takes that key from the
// field (Ctrl+C with nothing selected copies the tag).
QString ShortcutText(const QWidget* field, QKeySequence::StandardKey key) {
    if (key == QKeySequence::UnknownKey ||
        QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
        return {};
    const QKeySequence sequence(key);
    QWidget* window = field->window();
    QList<QWidget*> holders = window->findChildren<QWidget*>();
    holders.prepend(window);
    for (const QWidget* holder : std::as_const(holders)) {
        for (const QAction* action : holder->actions()) {
            if (!action->isEnabled() || !action->shortcuts().contains(sequence))
                continue;
            const Qt::ShortcutContext context = action->shortcutContext();
            if (context == Qt::ApplicationShortcut || context == Qt::WindowShortcut ||
                (context == Qt::WidgetShortcut && holder == field) ||
                (context == Qt::WidgetWithChildrenShortcut && holder->isAncestorOf(field)))
                return {};
        }
    }
    return u'\t' + sequence.toString(QKeySequence::NativeText);
}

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

// The clipboard is read once a paste: the text it gave is inserted here, under the field's rule,
// where QLineEdit::paste() would read it again, a second transfer of all of it and, from an
// owner that stopped answering, a second wait. A text too long for the field is refused whole.
void NumberField::insertPasted(const QString& text) {
    if (!isReadOnly() && !text.isEmpty() && couldHold(text))
        insert(text);
}

void NumberField::setUndoActions(QAction* undo, QAction* redo) {
    undo_ = undo;
    redo_ = redo;
}

void NumberField::setExtraActions(const QList<QAction*>& actions) {
    for (QAction* action : std::as_const(extraActions_))
        removeAction(action);
    extraActions_ = actions;
    // Held by the field, so that their keys act while it has the focus; the menu is its own.
    addActions(actions);
}

bool NumberField::leftToWindow(const QKeyEvent* event) const {
    const QKeyCombination pressed = event->keyCombination();
    for (const QAction* action : extraActions_)
        for (const QKeySequence& key : action->shortcuts())
            if (key.count() == 1 && key[0] == pressed)
                return true;
    if (!undo_)
        return false;
    return event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
           event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           event->keyCombination() ==
               QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
           (event->matches(QKeySequence::Copy) && !hasSelectedText());
}

bool NumberField::event(QEvent* event) {
    // QLineEdit claims these keys before the window's shortcuts see them.
    if (event->type() == QEvent::ShortcutOverride && leftToWindow(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void NumberField::keyPressEvent(QKeyEvent* event) {
    if (leftToWindow(event)) {
        event->ignore();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        // As QLineEdit reads it: on X11, Ctrl+Shift+Insert pastes the selection.
        QClipboard* clipboard = QGuiApplication::clipboard();
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               clipboard->supportsSelection();
        const QString text =
            ReadClipboardText(selection ? QClipboard::Selection : QClipboard::Clipboard);
        if (!offerPaste(text))
            insertPasted(text);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumberField::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    // The name Qt's own menu has, which a style sheet may address.
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const bool editable = !isReadOnly();
    const bool selected = hasSelectedText() && echoMode() == QLineEdit::Normal;
    const auto add = [this, menu](const QString& text, QKeySequence::StandardKey key,
                                  const char* icon, bool enabled, auto slot) {
        QAction* action = menu->addAction(text + ShortcutText(this, key));
        action->setEnabled(enabled);
        if (const QIcon themed = QIcon::fromTheme(QLatin1String(icon)); !themed.isNull())
            action->setIcon(themed);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    if (editable) {
        if (undo_)
            menu->addAction(undo_);
        else
            add(QLineEdit::tr("&Undo"), QKeySequence::Undo, "edit-undo", isUndoAvailable(),
                &QLineEdit::undo);
        if (redo_)
            menu->addAction(redo_);
        else
            add(QLineEdit::tr("&Redo"), QKeySequence::Redo, "edit-redo", isRedoAvailable(),
                &QLineEdit::redo);
        menu->addSeparator();
        add(QLineEdit::tr("Cu&t"), QKeySequence::Cut, "edit-cut", selected, &QLineEdit::cut);
    }
    add(QLineEdit::tr("&Copy"), QKeySequence::Copy, "edit-copy", selected, &QLineEdit::copy);
    if (editable) {
        // The clipboard is read once for the whole menu: for Paste's enabled state, and for the
        // paste itself, which offers the text to the window's reading first. An owner that has
        // stopped answering costs the menu one of Qt's waits, and its Paste none.
        const QString pasted = ReadClipboardText();
        add(QLineEdit::tr("&Paste"), QKeySequence::Paste, "edit-paste", !pasted.isEmpty(),
            [this, pasted] {
                if (!offerPaste(pasted))
                    insertPasted(pasted);
            });
        add(QLineEdit::tr("Delete"), QKeySequence::UnknownKey, "edit-delete",
            !text().isEmpty() && hasSelectedText(), &QLineEdit::del);
    }
    menu->addSeparator();
    QAction* selectAll =
        add(QLineEdit::tr("Select All"), QKeySequence::SelectAll, "edit-select-all",
            !text().isEmpty() && !allSelected(), &QLineEdit::selectAll);
    // As Qt's own entry follows the selection while the menu is open.
    connect(this, &QLineEdit::selectionChanged, selectAll,
            [this, selectAll] { selectAll->setEnabled(!text().isEmpty() && !allSelected()); });
    if (!extraActions_.isEmpty()) {
        menu->addSeparator();
        menu->addActions(extraActions_);
    }
    // A disabled entry of the window's says there why.
    menu->setToolTipsVisible(true);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    FrameSyncedClose::Install(menu);
    menu->popup(event->globalPos());
}

bool NumberField::allSelected() const {
    return !text().isEmpty() && selectionStart() == 0 && selectionLength() == text().size();
}

void NumberField::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        // As QLineEdit pastes the selection where the button was pressed, reading it once.
        const QString text = ReadClipboardText(QClipboard::Selection);
        if (!offerPaste(text)) {
            deselect();
            insertPasted(text);
        }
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
    dragText_ = ReadMimeText(dragData_);
    dragReading_ = readPaste(dragText_);
    // QLineEdit answers the entry as its first move.
    QLineEdit::dragEnterEvent(event);
}

void NumberField::dragMoveEvent(QDragMoveEvent* event) {
    QLineEdit::dragMoveEvent(event);
    if (event->mimeData() != dragData_) {
        dragData_ = event->mimeData();
        dragText_ = ReadMimeText(dragData_);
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
    const QString text = entered ? dragText_ : ReadMimeText(event->mimeData());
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
