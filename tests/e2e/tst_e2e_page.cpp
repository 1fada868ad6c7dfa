// A page opened in the real program from its command line, on the desktop PLIX_E2E_DESKTOP
// chooses, as a person uses it: its colors read with Copy, the five colors mixed in the fields,
// the title marking them unsaved, Ctrl+S, and the file then compared byte for byte with the page
// it was, changed only inside its body start tags.
#include "desktopdriver.h"
#include "e2etools.h"
#include "layoutplaces.h"
#include "mainwindowsteps.h"
#include "tests/support/filebytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using plix::e2e::DesktopDriver;
using plix::e2e::FieldAt;
using plix::e2e::KeepForLooking;
using plix::e2e::WaitUntil;
using plix::test::Contents;

namespace {

// The five colors mixed in every row, in tag order, as the fields take them.
const QStringList kMixed = {"10", "20",  "30",  "40",  "50",  "60",  "70", "80",
                            "90", "100", "110", "120", "130", "140", "150"};
// Qt writes its modified marker in place of "[*]".
const QString kTitle = QStringLiteral("page.html \u2014 Plix <body>");
// It differs from kTitle by the star alone, so comparing whole titles tells the saved state from
// the unsaved one.
const QString kTitleUnsaved = QStringLiteral("page.html* \u2014 Plix <body>");

} // namespace

class TestEndToEndPage : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row, also when a failed check left the row early, so no
    // row inherits the desktop of the one before.
    void cleanup() { desktop_.reset(); }

    // Qt Test pairs this with openMixSave by the _data suffix; renaming one means renaming both.
    void openMixSave_data();
    void openMixSave();

private:
    std::unique_ptr<DesktopDriver> desktop_;
};

// For each row, page is what goes on disk, copied the tag Copy gives before any mixing, and saved
// the exact bytes expected after Ctrl+S.
void TestEndToEndPage::openMixSave_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QByteArray>("saved");
    // Attributes already there keep their place, case and quotes and change only in value; the
    // three missing ones go in front, in double quotes. The bytes \xE9, \xEF and \xFF here are not
    // valid UTF-8, so a save that decoded the page as UTF-8 would alter them.
    QTest::newRow("quoted and uppercase, CRLF, windows-1252 around the tag")
        << QByteArray("<!DOCTYPE html>\r\n<title>caf\xE9</title>\r\n"
                      "<body BGCOLOR=\"#fff\" text='#000' class=\"x\">\r\n<p>na\xEFve \xFF</p>\r\n"
                      "</body>\r\n")
        << QStringLiteral("<body bgcolor=#FFFFFF text=#000000 link=#0000EE vlink=#551A8B "
                          "alink=#FF0000></body>")
        << QByteArray("<!DOCTYPE html>\r\n<title>caf\xE9</title>\r\n"
                      "<body link=\"#46505A\" vlink=\"#646E78\" alink=\"#828C96\" "
                      "BGCOLOR=\"#0A141E\" text='#28323C' class=\"x\">\r\n<p>na\xEFve \xFF</p>\r\n"
                      "</body>\r\n");
    QTest::newRow("no colors")
        << QByteArray("<html><body>\n<p>hi</p>\n")
        << QStringLiteral("<body bgcolor=#FFFFFF text=#000000 link=#0000EE vlink=#551A8B "
                          "alink=#FF0000></body>")
        << QByteArray("<html><body bgcolor=#0A141E text=#28323C link=#46505A vlink=#646E78 "
                      "alink=#828C96>\n<p>hi</p>\n");
    // The first tag to give a color wins: text is #fff from the first, link #123456 from the
    // second. Saving changes each color where it was read and adds the missing ones to the first
    // tag, so the second tag's overruled text=#000 stays.
    QTest::newRow("a body tag in a script, then two body tags")
        << QByteArray("<script>document.write('<body bgcolor=red>')</script>\n"
                      "<body text=#fff><body link=#123456 text=#000>\n")
        << QStringLiteral("<body bgcolor=#FFFFFF text=#FFFFFF link=#123456 vlink=#551A8B "
                          "alink=#FF0000></body>")
        << QByteArray("<script>document.write('<body bgcolor=red>')</script>\n"
                      "<body bgcolor=#0A141E vlink=#646E78 alink=#828C96 text=#28323C>"
                      "<body link=#46505A text=#000>\n");
}

void TestEndToEndPage::openMixSave() {
    QFETCH(QByteArray, page);
    QFETCH(QString, copied);
    QFETCH(QByteArray, saved);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.html"));
    {
        // The inner scope closes the file, which flushes its buffer before the program opens the
        // page.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(page) == page.size());
    }
    desktop_ = DesktopDriver::FromEnvironment();
    QVERIFY2(desktop_->start(), "the desktop starts");
    desktop_->startProgram({}, {.arguments = {path}});
    const qint64 main = desktop_->waitForWindow(kTitle);
    QVERIFY2(main, "the window names the page");
    QVERIFY2(desktop_->waitForPainted(main), "the main window is painted");
    desktop_->focus(main);
    QCOMPARE(plix::e2e::CopiedTag(*desktop_, main), copied);

    // Three fields to a color: i = 7 gives group 2, component 1, so "80" becomes the 50 in
    // link=#46505A. Ctrl+A selects the old value so that typing replaces it.
    for (int i = 0; i < kMixed.size(); ++i) {
        desktop_->click(main, FieldAt(i / 3, i % 3));
        desktop_->key(QStringLiteral("ctrl+a"));
        desktop_->type(kMixed[i]);
    }
    QCOMPARE(plix::e2e::CopiedTag(*desktop_, main),
             QStringLiteral("<body bgcolor=#0A141E text=#28323C link=#46505A vlink=#646E78 "
                            "alink=#828C96></body>"));
    QVERIFY2(WaitUntil([&] { return desktop_->title(main) == kTitleUnsaved; }, 10000),
             qPrintable(desktop_->title(main)));
    KeepForLooking(desktop_->grabScreen(),
                   QStringLiteral("page title unsaved, ") + desktop_->name());
    // Mixing alone must not write to the file; the wait after Ctrl+S also relies on starting from
    // the unchanged page.
    QCOMPARE(Contents(path), page);

    desktop_->key(QStringLiteral("ctrl+s"));
    // This wait can end only because saved differs from page in every row; a new row must keep
    // that so.
    QVERIFY2(WaitUntil([&] { return Contents(path) != page; }, 10000), "the page is saved");
    QCOMPARE(Contents(path), saved);
    QVERIFY2(WaitUntil([&] { return desktop_->title(main) == kTitle; }, 10000),
             qPrintable(desktop_->title(main)));
    KeepForLooking(desktop_->grabScreen(), QStringLiteral("page title saved, ") + desktop_->name());

    // Nothing is unsaved, so Exit ends the program without asking.
    desktop_->click(main, plix::e2e::MiddleOf(plix::e2e::LayoutWindow::Main, "exit"));
    QVERIFY2(desktop_->waitForProgramExit(), "Exit ends the program");
    // Leaving must not write the page again or alter it.
    QCOMPARE(Contents(path), saved);
}

QTEST_MAIN(TestEndToEndPage)
#include "tst_e2e_page.moc"
