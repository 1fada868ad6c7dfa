/*
 * Drives a NumberField through real key, clipboard, drag and context menu events and compares its
 * text, its signals and its menu with what is expected. For each test function and each of its
 * data rows, init shows a new field limited to three digits and cleanup deletes it, so field state
 * does not pass from one row to the next. The clipboard and the readings counter do outlast a
 * field, so tests set them before relying on them. Tests of the paste reading install ReadHash
 * themselves, and the two menu tests go through openMenu, which opens the menu, lists it and
 * closes it.
 */
#include "toolkit/controls/numberfield.h"
#include "toolkit/program.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using plix::NumberField;

namespace {

// A reader that takes texts beginning with "#" and counts how often it is asked.
int readings = 0;

// An invalid QVariant means the text is not taken. The field then treats it as ordinary input, so
// "23" pasted after "1" gives "123", while "#abc" leaves the text alone and arrives through
// pasteTaken.
QVariant ReadHash(const QString& text) {
    ++readings;
    return text.startsWith(u'#') ? QVariant(text) : QVariant();
}

} // namespace

// A field as the main window uses it: three characters at most, digits only.
class TestNumberField : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before init creates the first field, so the fields under test are made after the
    // appearance is applied.
    void initTestCase() { plix::ApplyProgramAppearance(); }
    void init();
    void cleanup();

    // Qt Test pairs the functions by name: edit_data fills the table once, then edit runs once for
    // each row, with init before and cleanup after each run. A renamed test needs its _data
    // function renamed with it.
    void edit_data();
    void edit();
    void changeOnEveryChange();
    void readsEachTextOnce_data();
    void readsEachTextOnce();
    void contextMenuAsQtsOwn_data();
    void contextMenuAsQtsOwn();
    void contextMenuEntriesAct_data();
    void contextMenuEntriesAct();

private:
    // The entries of the field's context menu, while it is open, as "caption|enabled"; a
    // separator as "-".
    QStringList openMenu(const std::function<void(QMenu*)>& whileOpen = {});
    // Owned by the test and given no parent, so cleanup must delete it. Valid only between init
    // and cleanup.
    NumberField* field_ = nullptr;
};

void TestNumberField::init() {
    field_ = new NumberField;
    field_->setMaximumTextLength(3);
    // The range check admits ASCII digits only, where QChar::isDigit would let other scripts'
    // digits through. For an empty text all_of is true, so the acceptor does not object to an
    // emptied field.
    field_->setAcceptor([](const QString& text) {
        return std::all_of(text.begin(), text.end(),
                           [](QChar c) { return c >= u'0' && c <= u'9'; });
    });
    field_->show();
    field_->activateWindow();
    field_->setFocus();
    // Events are sent only once the window is exposed. If this fails, Qt Test does not run the
    // test function for that row.
    QVERIFY(QTest::qWaitForWindowExposed(field_));
}

void TestNumberField::cleanup() {
    delete field_;
    field_ = nullptr;
}

// Typed input is judged key by key, pasted input as one piece. Typing "1234" therefore leaves
// "123", with only the fourth key refused, while pasting "12345" leaves the field empty, and
// pasting "2x" after "1" does not keep the "2".
void TestNumberField::edit_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("paste"); // otherwise typed
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("typed fourth character refused") << "255" << false << "1"
                                                    << "255";
    QTest::newRow("typed up to three") << "" << false << "1234"
                                       << "123";
    QTest::newRow("pasted fourth character refused") << "255" << true << "1"
                                                     << "255";
    QTest::newRow("paste too long is refused whole, not cut") << "" << true << "12345"
                                                              << "";
    QTest::newRow("paste that fits") << "1" << true << "23"
                                     << "123";
    QTest::newRow("refused character typed") << "1" << false << "x"
                                             << "1";
    QTest::newRow("refused character pasted") << "1" << true << "2x"
                                              << "1";
}

void TestNumberField::edit() {
    QFETCH(QString, start);
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    field_->setText(start);
    // Puts the cursor after the start text with nothing selected, so that input is added and
    // replaces nothing: "1" and "23" give "123".
    field_->end(false);
    if (paste) {
        QApplication::clipboard()->setText(input);
        QTest::keySequence(field_, QKeySequence::Paste);
    } else {
        QTest::keyClicks(field_, input);
    }
    QCOMPARE(field_->text(), expected);
}

void TestNumberField::changeOnEveryChange() {
    // The text goes "12", "1", "15", "159", with one signal for each step, whether the change
    // comes from code, a key or a paste.
    QSignalSpy changes(field_, &NumberField::changed);
    field_->setText(QStringLiteral("12"));
    QCOMPARE(changes.count(), 1);
    QTest::keyClick(field_, Qt::Key_Backspace);
    QCOMPARE(changes.count(), 2);
    QTest::keyClicks(field_, QStringLiteral("5"));
    QCOMPARE(changes.count(), 3);
    QApplication::clipboard()->setText(QStringLiteral("9"));
    QTest::keySequence(field_, QKeySequence::Paste);
    QCOMPARE(field_->text(), QStringLiteral("159"));
    QCOMPARE(changes.count(), 4);
    QTest::keyClicks(field_, QStringLiteral("x")); // refused: no change
    QCOMPARE(changes.count(), 4);
}

void TestNumberField::readsEachTextOnce_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("drag"); // otherwise pasted
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("after");
    QTest::newRow("a text taken, pasted") << "#abc" << false << "#abc"
                                          << "1";
    QTest::newRow("a text taken, dragged over and dropped") << "#abc" << true << "#abc"
                                                            << "1";
    QTest::newRow("digits, pasted") << "23" << false << ""
                                    << "123";
    QTest::newRow("digits, dragged over and dropped") << "23" << true << ""
                                                      << "123";
    // Neither taken by the reader nor fit for the field, so the "1" stays. The reader is still
    // asked exactly once.
    QTest::newRow("a long text, pasted") << QString(100000, u'x') << false << ""
                                         << "1";
}

// However a text comes, it is read once: a drag when it enters, for every move and its drop.
void TestNumberField::readsEachTextOnce() {
    QFETCH(QString, text);
    QFETCH(bool, drag);
    QFETCH(QString, taken);
    QFETCH(QString, after);
    field_->setPasteReader(&ReadHash);
    field_->setText(QStringLiteral("1"));
    field_->end(false);
    QSignalSpy takes(field_, &NumberField::pasteTaken);
    // The counter is shared by all rows, and is cleared only after the setup so that just the
    // paste or drag below is counted.
    readings = 0;
    if (drag) {
        // The events keep only a pointer to this data, so it must outlive them all.
        QMimeData data;
        data.setText(text);
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        // Two pixels from the right edge, past the "1", so that dropped digits land behind it.
        const QPoint end(field_->width() - 2, field_->height() / 2);
        QDragEnterEvent enter(QPoint(1, 1), offered, &data, Qt::LeftButton, Qt::NoModifier);
        // The enter event must come first: Qt passes the moves and the drop on to the widget that
        // accepted it.
        QApplication::sendEvent(field_, &enter);
        // One move for each pixel: in a field 60 pixels wide, x runs from 1 to 57 and the drop
        // falls at 58. A reading made on each move would show in the count below.
        for (int x = 1; x < end.x(); ++x) {
            QDragMoveEvent move(QPoint(x, end.y()), offered, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field_, &move);
            QVERIFY(move.isAccepted());
        }
        QDropEvent drop(end, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field_, &drop);
        QVERIFY(drop.isAccepted());
    } else {
        QApplication::clipboard()->setText(text);
        QTest::keySequence(field_, QKeySequence::Paste);
    }
    QCOMPARE(readings, 1);
    QCOMPARE(takes.count(), taken.isEmpty() ? 0 : 1);
    if (!taken.isEmpty())
        QCOMPARE(takes.first().first().toString(), taken);
    QCOMPARE(field_->text(), after);
}

namespace {

// The text is kept raw, with its & mnemonic and the key after a tab, so comparing two lists
// compares captions, mnemonics, shown keys, enabled states and order at once.
QStringList Entries(const QMenu* menu) {
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries << (action->isSeparator()
                        ? QStringLiteral("-")
                        : action->text() + QLatin1String(action->isEnabled() ? "|on" : "|off"));
    return entries;
}

} // namespace

// Sending the event must return with the menu still open, so the field has to show it without
// blocking. If no menu is up, the result is a list that names the failure and matches no real
// menu.
QStringList TestNumberField::openMenu(const std::function<void(QMenu*)>& whileOpen) {
    const QPoint at = field_->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, field_->mapToGlobal(at));
    QApplication::sendEvent(field_, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return {QStringLiteral("no menu")};
    // Listed before whileOpen runs, since an action triggered there can change which entries are
    // enabled.
    const QStringList entries = Entries(menu);
    if (whileOpen)
        whileOpen(menu);
    // Triggering an action from code does not close the menu, so it is closed here, or it would
    // remain the active popup.
    menu->close();
    return entries;
}

void TestNumberField::contextMenuAsQtsOwn_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectionStart"); // -1: none
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("edited"); // something to undo
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("empty field, empty clipboard") << "" << -1 << 0 << "" << false << false;
    QTest::newRow("text, nothing selected") << "12" << -1 << 0 << "7" << false << false;
    QTest::newRow("part selected") << "123" << 1 << 1 << "7" << false << false;
    QTest::newRow("all selected") << "123" << 0 << 3 << "7" << false << false;
    QTest::newRow("edited, redo none") << "12" << -1 << 0 << "" << true << false;
    QTest::newRow("read-only, part selected") << "123" << 0 << 2 << "7" << false << true;
}

// The field's own menu offers what Qt's standard menu of a line edit offers, in its order, with
// its captions, keys and enabled states.
void TestNumberField::contextMenuAsQtsOwn() {
    QFETCH(QString, text);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, clipboard);
    QFETCH(bool, edited);
    QFETCH(bool, readOnly);
    field_->setText(text);
    // setText clears the undo history, so only a key press gives Undo something to do. It comes
    // before the selection, which Backspace would delete, and before read-only, which would block
    // it.
    if (edited)
        QTest::keyClick(field_, Qt::Key_Backspace);
    if (selectionStart >= 0)
        field_->setSelection(selectionStart, selectionLength);
    field_->setReadOnly(readOnly);
    QApplication::clipboard()->setText(clipboard);
    // Created last because the enabled states are fixed at creation from the text, selection and
    // clipboard. The caller owns this menu.
    const std::unique_ptr<QMenu> standard(field_->createStandardContextMenu());
    QCOMPARE(openMenu(), Entries(standard.get()));
}

void TestNumberField::contextMenuEntriesAct_data() {
    QTest::addColumn<QString>("entry"); // its caption, as a person reads it
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("clipboardAfter");
    QTest::addColumn<QString>("taken");
    QTest::newRow("Undo") << "Undo"
                          << ""
                          << "#abc"
                          << "";
    QTest::newRow("Cut") << "Cut"
                         << "1"
                         << "23"
                         << "";
    QTest::newRow("Copy") << "Copy"
                          << "123"
                          << "23"
                          << "";
    QTest::newRow("Paste, taken by the reading") << "Paste"
                                                 << "123"
                                                 << "#abc"
                                                 << "#abc";
    QTest::newRow("Delete") << "Delete"
                            << "1"
                            << "#abc"
                            << "";
    QTest::newRow("Select All") << "Select All"
                                << "123"
                                << "#abc"
                                << "";
}

// Each entry does what its caption says, on the field's text: "123" typed, "23" selected, "#abc"
// on the clipboard. The field's Undo is the line edit's where no window gives its own.
void TestNumberField::contextMenuEntriesAct() {
    QFETCH(QString, entry);
    QFETCH(QString, after);
    QFETCH(QString, clipboardAfter);
    QFETCH(QString, taken);
    field_->setPasteReader(&ReadHash);
    // Typed rather than set, so that there is something to undo. The expected empty text shows
    // that one Undo takes back all three digits.
    QTest::keyClicks(field_, QStringLiteral("12"));
    QTest::keyClick(field_, Qt::Key_3);
    field_->setSelection(1, 2);
    QApplication::clipboard()->setText(QStringLiteral("#abc"));
    QSignalSpy takes(field_, &NumberField::pasteTaken);
    bool found = false;
    // Captions are compared without key and mnemonic: "Cu&t", a tab and "Ctrl+X" become "Cut". If
    // no menu opens, the function is never called and found stays false.
    openMenu([&](QMenu* menu) {
        for (QAction* action : menu->actions())
            if (action->text().section(u'\t', 0, 0).remove(u'&') == entry) {
                found = true;
                action->trigger();
            }
    });
    QVERIFY2(found, qPrintable(entry));
    QCOMPARE(field_->text(), after);
    QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
    // Only Paste may reach the reader's signal. The selected "23" is not replaced then, so the
    // text stays "123".
    QCOMPARE(takes.count(), taken.isEmpty() ? 0 : 1);
    if (entry == u"Select All")
        QCOMPARE(field_->selectedText(), QStringLiteral("123"));
}

// The fields, the clipboard and the popup lookup need a QApplication, so a main without a GUI
// would not do here.
QTEST_MAIN(TestNumberField)
#include "tst_numberfield.moc"
