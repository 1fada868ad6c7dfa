// A page open in the main window as its document: opened, its colors mixed through the sliders,
// saved back with every other byte kept, and never lost: changed on disk, gone, behind a link,
// on a disk that fills, or in a window closed with unsaved colors.
#include "support/form1fixture.h"
#include "tests/support/filebytes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>

using namespace plix;
using namespace plix::test;

namespace {

// Answers the next message box of that name, once it is up, with the button of that name (or
// the standard button); what it said is kept.
class Answer : public QObject {
public:
    // Polling starts here, so an Answer has to exist before the action that opens its box: a modal
    // box holds that action up, and the timer still fires in the box's event loop. A standard
    // button given here wins over the button name, which is why callers then pass an empty name.
    Answer(const char* box, const char* button, QMessageBox::StandardButton standard = {})
        : box_(QString::fromLatin1(box))
        , button_(QString::fromLatin1(button))
        , standard_(standard) {
        connect(&poll_, &QTimer::timeout, this, &Answer::poll);
        poll_.start(10);
    }
    bool answered() const { return answered_; }
    const QString& text() const { return text_; }

private:
    // A tick that finds no box, a box of another name, or no such button just returns, and the
    // next one, 10 ms later, looks again. Two Answers for different boxes can therefore wait side
    // by side.
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->objectName() != box_)
            return;
        // Read before the click, since the click closes the box and may end its life.
        text_ = box->text();
        QAbstractButton* button =
            standard_ ? box->button(standard_) : box->findChild<QPushButton*>(button_);
        if (!button)
            return;
        // Stopped before the click, so that one Answer clicks once, even if the click itself runs
        // further events.
        poll_.stop();
        answered_ = true;
        button->click();
    }

    QString box_;
    QString button_;
    QMessageBox::StandardButton standard_;
    QTimer poll_;
    bool answered_ = false;
    QString text_;
};

// Made to show a careless rewrite: CRLF line ends, bytes that are not valid UTF-8, an upper-case
// quoted attribute beside a lower-case bare one, and three-digit colors. It sets background and
// text and leaves the three link colors out.
constexpr const char* kPage = "<!DOCTYPE html>\r\n<title>caf\xE9</title>\r\n"
                              "<body BGCOLOR=\"#fff\" text=#000>\r\n<p>hi\xFF</p>\r\n";

} // namespace

// Qt Test runs init and cleanup around each row of each test, so a test starts with a new folder
// holding kPage and a new window with no page open.
class TestForm1Page : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensAtStartWithNothingToUndo();
    void savesOnlyWhatDiffers_data();
    void savesOnlyWhatDiffers();
    void undoBackToSavedClearsMarker();
    void refusedPageLeavesWindow_data();
    void refusedPageLeavesWindow();
    void changedOnDiskWithUnsavedColors_data();
    void changedOnDiskWithUnsavedColors();
    void changedOnDiskReloads();
    void ownSaveIsNoChange();
    void goneAskedBeforeSaving_data();
    void goneAskedBeforeSaving();
    void savesThroughLink();
    void keepsPermissions();
    void fullDiskLeavesPage();
    void noBodyTagWritesNothing();
    void closeAsks_data();
    void closeAsks();
    void dropOpens();

private:
    // Gives a name inside the temporary folder; whether a file is there is up to the test.
    QString path(const char* name = "page.html") const {
        return dir_->filePath(QLatin1String(name));
    }
    // Group 0 is the background and component 0 its red. On kPage, whose background is #fff, a
    // value of 16 makes the color #10FFFF, the text many tests look for in the saved file.
    void moveBgRed(int value) { fixture_->slider(0, 0)->setValue(value); }
    // Tests check an Answer straight after this call, so they count on a box opened by the save
    // being answered before the key click returns.
    void save() { QTest::keyClick(&fixture_->form(), Qt::Key_S, Qt::ControlModifier); }
    // Finds the action by its shortcut among those added to the form itself. Callers use the
    // result without a null check, so the form has to carry such an action.
    QAction* undo() const {
        for (QAction* action : fixture_->form().actions())
            if (action->shortcut() == QKeySequence::Undo)
                return action;
        return nullptr;
    }

    // Declared before the fixture, so that the folder outlives the window when the members are
    // destroyed, the same order that cleanup keeps.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<Form1Fixture> fixture_;
};

void TestForm1Page::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(Write(path(), kPage));
    fixture_ = std::make_unique<Form1Fixture>();
}

void TestForm1Page::cleanup() {
    // The window goes first, while the folder its page lies in still exists.
    fixture_.reset();
    dir_.reset();
}

void TestForm1Page::opensAtStartWithNothingToUndo() {
    QCOMPARE(fixture_->form().windowTitle(), QStringLiteral("Plix <body>"));
    fixture_->form().OpenPageAtStart(path());
    // windowTitle() gives back Qt's [*] placeholder as it was set, changed or not, so the title
    // alone can't tell whether there are unsaved colors; isWindowModified is asked for that.
    QCOMPARE(fixture_->form().windowTitle(), QStringLiteral("page.html[*] \u2014 Plix <body>"));
    QVERIFY(!fixture_->form().isWindowModified());
    // The page's own, and the browser's for those it leaves out.
    fixture_->clickCopy();
    QCOMPARE(fixture_->clipboardText(),
             QStringLiteral("<body bgcolor=#FFFFFF text=#000000 link=#0000EE vlink=#551A8B "
                            "alink=#FF0000></body>"));
    // A page opened at the start is the starting point itself. A page dropped later is a step that
    // can be undone, as dropOpens checks.
    QVERIFY(!undo()->isEnabled());
}

void TestForm1Page::savesOnlyWhatDiffers_data() {
    QTest::addColumn<int>("bgRed");
    QTest::addColumn<int>("alinkBlue");
    QTest::addColumn<QByteArray>("saved");
    // 255 and 0 are what the sliders already show, from #fff and the browser's alink #FF0000, so
    // setting them changes nothing and the file must come back byte for byte.
    QTest::newRow("nothing changed") << 255 << 0 << QByteArray(kPage);
    // 16 is 0x10, so #fff becomes #10FFFF. The attribute's own case and quotes stay, and text=#000
    // isn't spelled out to six digits, because its color is the same.
    QTest::newRow("a value the page has")
        << 16 << 0
        << QByteArray("<!DOCTYPE html>\r\n<title>caf\xE9</title>\r\n"
                      "<body BGCOLOR=\"#10FFFF\" text=#000>\r\n<p>hi\xFF</p>\r\n");
    // Blue 255 turns the default alink #FF0000 into #FF00FF. The page has no alink, so one is put
    // in right after the tag name, while link and vlink, still at their defaults, are not written.
    QTest::newRow("one it lacks, added quoted beside quoted")
        << 255 << 255
        << QByteArray("<!DOCTYPE html>\r\n<title>caf\xE9</title>\r\n"
                      "<body alink=\"#FF00FF\" BGCOLOR=\"#fff\" text=#000>\r\n<p>hi\xFF</p>\r\n");
}

void TestForm1Page::savesOnlyWhatDiffers() {
    QFETCH(int, bgRed);
    QFETCH(int, alinkBlue);
    QFETCH(QByteArray, saved);
    fixture_->form().OpenPageAtStart(path());
    moveBgRed(bgRed);
    fixture_->slider(4, 2)->setValue(alinkBlue);
    // The row's expected file also tells whether the marker should be on: it is off just where the
    // save would leave the page as it was.
    QCOMPARE(fixture_->form().isWindowModified(), saved != kPage);
    save();
    QCOMPARE(Contents(path()), saved);
    QVERIFY(!fixture_->form().isWindowModified());
}

void TestForm1Page::undoBackToSavedClearsMarker() {
    fixture_->form().OpenPageAtStart(path());
    moveBgRed(10);
    QVERIFY(fixture_->form().isWindowModified());
    // Nothing is saved in between: the marker has to go because the colors are again those on
    // disk, after a single undo step.
    undo()->trigger();
    QVERIFY(!fixture_->form().isWindowModified());
}

void TestForm1Page::refusedPageLeavesWindow_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("says");
    QTest::newRow("refused color") << QByteArray("<body text=navy>") << "text attribute";
    QTest::newRow("refused encoding") << QByteArray("<meta charset=utf-7><body>") << "UTF-7";
    // An empty page stands for a file that doesn't exist: the test then writes nothing and drops
    // the name missing.html.
    QTest::newRow("unreadable") << QByteArray() << "cannot be opened";
}

void TestForm1Page::refusedPageLeavesWindow() {
    QFETCH(QByteArray, page);
    QFETCH(QString, says);
    fixture_->form().OpenPageAtStart(path());
    // An unsaved color that must outlast the refusal: Discard is answered below, yet since the
    // other page can't be opened, the slider still has to show 7 at the end.
    moveBgRed(7);
    const QString other = page.isEmpty() ? path("missing.html") : path("other.html");
    if (!page.isEmpty())
        QVERIFY(Write(other, page));
    const QString title = fixture_->form().windowTitle();
    // Unsaved colors are asked about first; then the refusal is said.
    Answer discard("saveQuestion", "", QMessageBox::Discard);
    Answer refusal("pageMessage", "", QMessageBox::Ok);
    // Qt's file dialog is not driven here; a drop opens the same way.
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(other)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&fixture_->form(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&fixture_->form(), &drop);
    // QTRY_VERIFY does not build without warnings against Qt 6.8.
    QVERIFY(QTest::qWaitFor([&] { return refusal.answered(); }));
    // The question comes before the refusal, so once the refusal is answered this needs no wait of
    // its own.
    QVERIFY(discard.answered());
    QVERIFY2(refusal.text().contains(says) && refusal.text().contains(QFileInfo(other).fileName()),
             qPrintable(refusal.text()));
    QCOMPARE(fixture_->form().windowTitle(), title);
    QCOMPARE(fixture_->slider(0, 0)->value(), 7);
    // The events just point to the data and don't own it, so it has to live until the drop has
    // been dealt with.
    delete data;
}

// Cancel leaves both sides alone. Overwrite puts the window's background, 16, 255, 255, into the
// edited page, so #00ff00 becomes #10FFFF and the new paragraph is kept. Reload takes the page's
// colors, and red falls to 0.
void TestForm1Page::changedOnDiskWithUnsavedColors_data() {
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QByteArray>("onDisk");
    QTest::addColumn<int>("bgRed");
    const QByteArray elsewhere = "<p>edited</p><body text=#000 bgcolor=#00ff00>";
    QTest::newRow("cancel") << QByteArray("") << elsewhere << 16;
    QTest::newRow("overwrite: the page as it is now")
        << QByteArray("overwrite") << QByteArray("<p>edited</p><body text=#000 bgcolor=#10FFFF>")
        << 16;
    QTest::newRow("reload") << QByteArray("reload") << elsewhere << 0;
}

void TestForm1Page::changedOnDiskWithUnsavedColors() {
    QFETCH(QByteArray, button);
    QFETCH(QByteArray, onDisk);
    QFETCH(int, bgRed);
    fixture_->form().OpenPageAtStart(path());
    moveBgRed(16);
    // The same text as in the data function above; the two have to be changed together.
    const QByteArray elsewhere = "<p>edited</p><body text=#000 bgcolor=#00ff00>";
    // Nothing waits here for a file watch to settle, so the save itself has to find that the page
    // has changed.
    QVERIFY(Write(path(), elsewhere));
    Answer answer("changedQuestion", button.constData(),
                  button.isEmpty() ? QMessageBox::Cancel : QMessageBox::StandardButton{});
    save();
    QVERIFY(answer.answered());
    QCOMPARE(Contents(path()), onDisk);
    QCOMPARE(fixture_->slider(0, 0)->value(), bgRed);
}

// With nothing unsaved, an editor's save (here by renaming a new file over the page) reloads the
// colors once the page has settled, as one step to undo.
void TestForm1Page::changedOnDiskReloads() {
    fixture_->form().OpenPageAtStart(path());
    QVERIFY(Write(path("new.html"), "<body bgcolor=#123456>"));
    // QFile::rename doesn't replace an existing file, so the page is removed first and is missing
    // for a moment. That gap must not be taken for the end of the page.
    QVERIFY(QFile::remove(path()));
    QVERIFY(QFile::rename(path("new.html"), path()));
    (void)QTest::qWaitFor([&] { return fixture_->slider(0, 0)->value() == 0x12; }, 20000);
    // The wait's result is dropped on purpose: if it runs out, this comparison fails and reports
    // the value the slider really had.
    QCOMPARE(fixture_->slider(0, 0)->value(), 0x12);
    QCOMPARE(fixture_->slider(0, 2)->value(), 0x56);
    QVERIFY(!fixture_->form().isWindowModified());
    QVERIFY(undo()->isEnabled());
    // A half-written page, with no body tag yet, changes nothing.
    QVERIFY(Write(path(), "<p>half"));
    QVERIFY(Write(path(), "<body bgcolor=#654321>"));
    (void)QTest::qWaitFor([&] { return fixture_->slider(0, 0)->value() == 0x65; }, 20000);
    // The page was swapped for another file above, so this second reload arrives only if the watch
    // went on with the new file.
    QCOMPARE(fixture_->slider(0, 0)->value(), 0x65);
}

void TestForm1Page::ownSaveIsNoChange() {
    fixture_->form().OpenPageAtStart(path());
    moveBgRed(16);
    save();
    const QByteArray saved = Contents(path());
    moveBgRed(17);
    // Were the program's own save a change, the next save would ask.
    QTest::qWait(1000); // the watch's settling time passes, with nothing to poll for
    // If the question did come up, Cancel would close it, and the test would fail at the check
    // below instead of hanging in the box.
    Answer unexpected("changedQuestion", "", QMessageBox::Cancel);
    save();
    QVERIFY(!unexpected.answered());
    // Also shows that the second save went through: the background is now #11FFFF where the first
    // save left #10FFFF.
    QVERIFY(Contents(path()) != saved);
}

void TestForm1Page::goneAskedBeforeSaving_data() {
    QTest::addColumn<bool>("saveAgain");
    QTest::newRow("save there again") << true;
    QTest::newRow("cancel") << false;
}

void TestForm1Page::goneAskedBeforeSaving() {
    QFETCH(bool, saveAgain);
    fixture_->form().OpenPageAtStart(path());
    moveBgRed(16);
    QVERIFY(QFile::remove(path()));
    Answer answer("goneQuestion", "", saveAgain ? QMessageBox::Save : QMessageBox::Cancel);
    save();
    QVERIFY(answer.answered());
    QVERIFY(answer.text().contains(QStringLiteral("page.html is gone")));
    QCOMPARE(QFile::exists(path()), saveAgain);
    // The quoted upper-case attribute shows that the page's own text was written back, though no
    // file was left to read it from.
    if (saveAgain)
        QVERIFY(Contents(path()).contains("BGCOLOR=\"#10FFFF\""));
    QCOMPARE(fixture_->slider(0, 0)->value(), 16);
}

void TestForm1Page::savesThroughLink() {
    QVERIFY(QFile::link(path(), path("link.html")));
    fixture_->form().OpenPageAtStart(path("link.html"));
    moveBgRed(16);
    save();
    // A save that put a new file in place of the opened name would turn the link into a plain file
    // and leave the real page with its old colors.
    QVERIFY(QFileInfo(path("link.html")).isSymLink());
    QVERIFY(Contents(path()).contains("BGCOLOR=\"#10FFFF\""));
}

void TestForm1Page::keepsPermissions() {
    // Mode 0640. Qt reports the rights of the current user beside those of the owner, so both are
    // set for the comparison below to match. A file newly made by the save would not have this
    // mode by itself.
    const QFile::Permissions modes = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                     QFile::WriteUser | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path(), modes));
    fixture_->form().OpenPageAtStart(path());
    moveBgRed(16);
    save();
    QVERIFY(Contents(path()).contains("#10FFFF"));
    QCOMPARE(QFile::permissions(path()), modes);
}

// A disk that fills as the page is written: here the process may write no file larger than a few
// bytes, as a full disk refuses the rest. The page stays whole and the colors stay unsaved.
void TestForm1Page::fullDiskLeavesPage() {
    fixture_->form().OpenPageAtStart(path());
    moveBgRed(16);
    rlimit before{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the program can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // The page is longer than 16 bytes. Only the soft limit is lowered, so the process may raise
    // it again afterwards.
    small.rlim_cur = 16;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    Answer failure("pageMessage", "", QMessageBox::Ok);
    save();
    // Limit and signal handler are put back before any check, because a failed check returns at
    // once and would leave the rest of the run unable to write files.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);
    QVERIFY(failure.answered());
    QVERIFY2(failure.text().contains(QStringLiteral("could not be saved to page.html")),
             qPrintable(failure.text()));
    QCOMPARE(Contents(path()), QByteArray(kPage));
    QVERIFY(fixture_->form().isWindowModified());
    // Just the page may be left. Hidden files are counted too, so a partly written temporary file
    // would show.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestForm1Page::noBodyTagWritesNothing() {
    QVERIFY(Write(path(), "<p>no body tag"));
    fixture_->form().OpenPageAtStart(path());
    moveBgRed(16);
    // Set up after the page is opened: such a page can be opened and its colors mixed, and it is
    // the save that has to refuse.
    Answer said("pageMessage", "", QMessageBox::Ok);
    save();
    QVERIFY(said.answered());
    QVERIFY(said.text().contains(QStringLiteral("no body start tag")));
    QCOMPARE(Contents(path()), QByteArray("<p>no body tag"));
}

void TestForm1Page::closeAsks_data() {
    // The button travels as a plain int and is cast back to a StandardButton in closeAsks.
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("save") << int(QMessageBox::Save) << true << true;
    QTest::newRow("discard") << int(QMessageBox::Discard) << true << false;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << false;
}

void TestForm1Page::closeAsks() {
    QFETCH(int, button);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    fixture_->form().OpenPageAtStart(path());
    moveBgRed(16);
    Answer answer("saveQuestion", "", QMessageBox::StandardButton(button));
    fixture_->form().close();
    QVERIFY(answer.answered());
    QCOMPARE(answer.text(), QStringLiteral("Save the colors to page.html?"));
    QCOMPARE(fixture_->form().isVisible(), !closed);
    // kPage doesn't contain this color, so finding it means that the save took place.
    QCOMPARE(Contents(path()).contains("#10FFFF"), saved);
}

void TestForm1Page::dropOpens() {
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path())});
    // The drop lands on a number field, which takes dropped text itself, so a file has to get past
    // the field to the window.
    NumberField* field = fixture_->field(1, 0);
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &drop);
    const QString opened = QStringLiteral("page.html[*] \u2014 Plix <body>");
    (void)QTest::qWaitFor([&] { return fixture_->form().windowTitle() == opened; });
    QCOMPARE(fixture_->form().windowTitle(), opened);
    // Blue of the link color. The page names no link, so 0xEE comes from the browser's default
    // #0000EE and shows that the defaults were loaded along with the page.
    QCOMPARE(fixture_->slider(2, 2)->value(), 0xEE);
    // One step to undo, back to the colors before the page.
    QVERIFY(undo()->isEnabled());
    delete data;
}

QTEST_MAIN(TestForm1Page)
#include "tst_form1_page.moc"
