#pragma once

#include "pastereader.h"

#include <QLineEdit>

class QMimeData;

namespace plix {

// A single-line text field with a changed() event after every change of its text, typed, deleted,
// pasted, dropped, assigned or set by an assistive tool. One rule decides what it may hold:
// text that breaks it is refused whole, whichever way it comes, and the field keeps the text it
// had. Nothing is truncated.
class NumberField : public QLineEdit {
    Q_OBJECT

public:
    using Acceptor = bool (*)(const QString&);

    explicit NumberField(QWidget* parent = nullptr);

    void setMaximumTextLength(int length);
    void setAcceptor(Acceptor acceptor) { acceptor_ = acceptor; }
    bool accepts(const QString& text) const;
    // Every paste and drop is read by it first, whichever way it comes: the paste keys, the
    // context menu, the middle button's selection, a drop. A reading is handed to pasteTaken()
    // instead of the text being inserted; other text is inserted under the field's rule, as
    // typed text is. A drag is read once, when it enters, for all its moves and its drop.
    void setPasteReader(PasteReader reader) { pasteReader_ = reader; }

    // The window's own undo and redo, which stand in for the field's undo of its text: in its
    // context menu and for its keys. Ctrl+C with no text selected is left to the window too.
    void setUndoActions(QAction* undo, QAction* redo);
    // The window's commands on this field's color, after the field's own entries in its context
    // menu; their keys, pressed in the field, go to them.
    void setExtraActions(const QList<QAction*>& actions);

    // Writes the text as a program does. Text equal to what the field holds leaves the caret
    // and any selection where the user put them; other text puts the caret at the end.
    void assign(const QString& text);

signals:
    // Unlike textChanged(), which comes before the rule is applied, this comes only for text
    // the field keeps.
    void changed();
    void pasteTaken(const QVariant& reading);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The context menu is the field's own, not QLineEdit's standard one.
    // Users saw: opening a field's menu with a clipboard owner that had stopped answering kept
    //   the window away for several of Qt's waits: QLineEdit::createStandardContextMenu() reads
    //   the clipboard's whole text to enable Paste; and its Paste only inserts, past the
    //   window's reading of a pasted color, which the program once reached by disconnecting the
    //   menu's internal connections, named differently from one Qt release to the next.
    // Upstream: none; Qt's standard menu reads the clipboard and names its entries' slots in
    //   private code, the same from Qt 6.4 to 6.8.
    // Gate: none; every Qt. The menu is made of public API only (QLineEdit's undo, redo, cut,
    //   copy, del and selectAll slots, the field's own paste), so no release can break it.
    // Delete when: Qt's standard menu enables Paste without reading the clipboard and lets a
    //   subclass give Paste its own action; then createStandardContextMenu() can return.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Users saw: text written into a field by an assistive tool (AT-SPI's EditableText) went in
    //   past the field's rule: Qt's accessible line edit sets, inserts and replaces text with
    //   setText(), which skips the validator by design.
    // Upstream: none will come; setText() is documented to bypass validation.
    // Gate: none; every change of the text is checked, whatever made it.
    // Delete when: Qt's accessible line edit edits through the validator.
    void onTextChanged(const QString& text);
    QVariant readPaste(const QString& text) const;
    // Hands a reading over; false for text that has none.
    bool offerPaste(const QString& text);
    // Whether the text could be the field's text once inserted in place of the selection: a
    // long paste is refused without being put together with the field's text.
    bool couldHold(const QString& inserted) const;
    // Inserts a pasted text that has no reading, as QLineEdit's own paste does.
    void insertPasted(const QString& text);
    // Whether a drop of the text at that place would be taken or kept, rather than refused.
    bool wouldKeepDrop(const QString& text, const QVariant& reading, QPoint at);
    void forgetDrag();

    bool allSelected() const;
    // Whether a key belongs to the window rather than to the line edit.
    bool leftToWindow(const QKeyEvent* event) const;

    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QList<QAction*> extraActions_;
    int maxTextLength_ = 32767;
    Acceptor acceptor_ = nullptr;
    PasteReader pasteReader_ = nullptr;
    // The last text that met the rule: what a refused text is replaced by.
    QString acceptedText_;
    // The drag over the field, as read when it entered.
    const QMimeData* dragData_ = nullptr;
    QString dragText_;
    QVariant dragReading_;
};

} // namespace plix
