/*
 * Tests the Help and About windows that the main window opens, through real clicks, keys and frame
 * closes rather than direct calls. Each test function or data row starts with a newly built
 * fixture holding the main window; open() clicks a button there and finds the resulting window by
 * object name among the application's top-level widgets. The tests then check place, focus, texts,
 * icons, logo, accessibility and lifetime. Closed windows are expected to be destroyed, so many
 * tests hold them in a QPointer and let deferred deletions run before looking again.
 */
#include "info_windows/form2.h"
#include "info_windows/form3.h"
#include "tests/support/form1fixture.h"
#include "toolkit/controls/colorlabel.h"
#include "toolkit/program.h"

#include <QAccessible>
#include <QFile>
#include <QPointer>

#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <malloc.h>

using namespace plix;
using plix::test::Form1Fixture;

namespace {

// Lists the visible top-level windows of one class. A window that is closed but still waits for
// its deferred deletion is not visible, so it is left out.
template <class Window> QList<Window*> OpenWindows() {
    QList<Window*> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(w); window && window->isVisible())
            open << window;
    return open;
}

// A close through the window's frame: the platform window asks the widget to close.
void CloseByFrame(QWidget* window) {
    // windowHandle() is null until the widget has a native window, so the window must have been
    // shown before this is called.
    window->windowHandle()->close();
}

// The icon as drawn at that many device pixels, whatever the screen's scale.
QImage IconImage(const QWidget* window, int size = 32) {
    // The explicit ratio of 1.0 makes the size count device pixels, so a request for 32 gives at
    // most 32 x 32 pixels on a 2x display as well.
    return window->windowIcon().pixmap(QSize(size, size), 1.0).toImage();
}

} // namespace

// Qt Test runs the private slots as tests, except the reserved names initTestCase, init and
// cleanup. A slot ending in _data fills the table for the test of the same name, which then runs
// once per row.
class TestInfoWindows : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first fixture exists, so that every main window is built after the
    // appearance has been applied.
    void initTestCase() { ApplyProgramAppearance(); }
    // Runs before each test function and again before each data row, so no row sees windows or
    // positions left by another.
    void init() { f_ = std::make_unique<Form1Fixture>(); }
    void cleanup();

    void opensAtItsPlace_data();
    void opensAtItsPlace();
    void singleInstance_data();
    void singleInstance();
    void closedAndRebuiltAtStoredPlace_data();
    void closedAndRebuiltAtStoredPlace();
    void keys_data();
    void keys();
    void eachOkClosesOnlyItsOwn();
    void outliveMainWindowClosedByFrame();
    void helpTexts();
    void aboutTexts();
    void icons();
    void iconSharedAcrossOpenings();
    void iconAtOtherSizes_data();
    void iconAtOtherSizes();
    void logoDrawnPixelForPixel();
    void logoResourceIs24BitUncompressed();
    void thousandOpenAndCloseLeaveNothingBehind();
    void readByScreenReaders_data();
    void readByScreenReaders();

private:
    QWidget* open(const char* button);
    // Owns the main window for the current test or row. Set in init() and emptied in cleanup(), so
    // it is valid only between the two.
    std::unique_ptr<Form1Fixture> f_;
};

void TestInfoWindows::cleanup() {
    f_.reset(); // the main window takes open information windows with it
    // Deferred deletions are normally carried out by a running event loop, and none runs here.
    // Sending them by hand destroys closed windows now instead of during a later test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(OpenWindows<Form2>().isEmpty() && OpenWindows<Form3>().isEmpty());
}

// Clicks the named button and returns the window that shows, or null if none is visible. The
// search follows the click directly without waiting, so the window has to be shown within the
// click itself. An already open window is found just as a new one is, which singleInstance()
// relies on.
QWidget* TestInfoWindows::open(const char* button) {
    QTest::mouseClick(f_->button(button), Qt::LeftButton);
    // Only "Help" maps to Form3; any other button name looks for Form2. A button for a third
    // window would need its own case here.
    const QString name = QLatin1String(button) == QLatin1String("Help") ? QStringLiteral("Form3")
                                                                        : QStringLiteral("Form2");
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

void TestInfoWindows::opensAtItsPlace_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("focus");
    // Literals may fill QString columns because Qt Test converts them on entry. Other values must
    // have exactly the type given to addColumn.
    QTest::newRow("Help") << "Help"
                          << "Help" << QRect(157, 116, 289, 285) << "Command1";
    QTest::newRow("About") << "about"
                           << "About Plix <body>" << QRect(152, 164, 461, 250) << "OK";
}

void TestInfoWindows::opensAtItsPlace() {
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QRect, geometry);
    QFETCH(QString, focus);
    QWidget* window = open(qPrintable(button));
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), title);
    // geometry() leaves out the window frame, so position and size here are those of the client
    // area and do not depend on the window manager's borders.
    QCOMPARE(window->geometry(), geometry);
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!window->parentWidget()); // a window of its own, not owned by the main window
    QVERIFY(!window->isModal());
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QVERIFY(f_->form().isEnabled()); // the main window stays usable
}

void TestInfoWindows::singleInstance_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("Help") << "Help";
    QTest::newRow("About") << "about";
}

void TestInfoWindows::singleInstance() {
    QFETCH(QString, button);
    QWidget* first = open(qPrintable(button));
    QVERIFY(first);
    // Puts the main window in front first; otherwise the information window would still be active
    // and the later check for activation would prove nothing.
    f_->form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f_->form()));
    QWidget* second = open(qPrintable(button));
    QCOMPARE(second, first);
    // Counts both classes together, so a duplicate of the same window and a stray window of the
    // other kind both fail.
    QCOMPARE(OpenWindows<Form2>().size() + OpenWindows<Form3>().size(), 1);
    QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == first; }));
    QCOMPARE(QApplication::activeWindow(), first); // brought to the front
}

void TestInfoWindows::closedAndRebuiltAtStoredPlace_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<bool>("byFrame");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("Help, OK") << "Help"
                              << "Command1" << false << QPoint(157, 116);
    QTest::newRow("Help, frame") << "Help"
                                 << "Command1" << true << QPoint(157, 116);
    QTest::newRow("About, OK") << "about"
                               << "OK" << false << QPoint(152, 164);
    QTest::newRow("About, frame") << "about"
                                  << "OK" << true << QPoint(152, 164);
}

void TestInfoWindows::closedAndRebuiltAtStoredPlace() {
    QFETCH(QString, button);
    QFETCH(QString, ok);
    QFETCH(bool, byFrame);
    QFETCH(QPoint, place);
    // The QPointer turns null when the window is destroyed, which tells real deletion from mere
    // hiding.
    QPointer<QWidget> window = open(qPrintable(button));
    QVERIFY(window);
    // The new position differs from both stored places, so a window that remembered where it was
    // last would fail the final comparison.
    window->move(400, 300); // the user drags it elsewhere
    if (byFrame)
        CloseByFrame(window);
    else
        QTest::mouseClick(window->findChild<QPushButton*>(ok), Qt::LeftButton);
    // qWaitFor() also delivers deferred deletions while it waits, so no explicit
    // sendPostedEvents() is needed here.
    QVERIFY(QTest::qWaitFor([&] { return !window; })); // discarded, not hidden
    QVERIFY(f_->form().isVisible());
    QWidget* again = open(qPrintable(button));
    QVERIFY(again);
    QCOMPARE(again->geometry().topLeft(), place);
}

void TestInfoWindows::keys_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    // Escape never closes a window; OK, which has the focus, is pressed by Space, Return and
    // keypad Enter alike.
    const struct {
        const char* window;
        const char* ok;
    } windows[] = {{"Help", "Command1"}, {"about", "OK"}};
    const struct {
        const char* name;
        Qt::Key key;
        bool closes;
    } keys[] = {{"Escape", Qt::Key_Escape, false},
                {"Return", Qt::Key_Return, true},
                {"keypad Enter", Qt::Key_Enter, true},
                {"Space", Qt::Key_Space, true}};
    // Crosses 2 windows with 4 keys into 8 rows, named for example "Help, Escape". The key is
    // stored as int to match its column and cast back in keys().
    for (const auto& w : windows)
        for (const auto& k : keys)
            QTest::addRow("%s, %s", w.window, k.name) << w.window << w.ok << int(k.key) << k.closes;
}

void TestInfoWindows::keys() {
    QFETCH(QString, button);
    QFETCH(QString, ok);
    QFETCH(int, key);
    QFETCH(bool, closes);
    QPointer<QWidget> window = open(qPrintable(button));
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The key goes to the OK button itself. A key that the button ignores, such as Escape, passes
    // on to its parents, so the window's own handling is tested too.
    QTest::keyClick(window->findChild<QPushButton*>(ok), Qt::Key(key));
    // Forces a pending deletion through, so the pointer is null at once if the key closed the
    // window and still set if it did not.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(window.isNull(), closes);
}

void TestInfoWindows::eachOkClosesOnlyItsOwn() {
    QPointer<QWidget> help = open("Help");
    QPointer<QWidget> about = open("about");
    QVERIFY(help && about);
    QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return !help; }));
    QVERIFY(about && about->isVisible());
    // Help is opened again so that the second half can test the other direction: closing About
    // must leave Help alone.
    help = open("Help");
    QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return !about; }));
    QVERIFY(help && help->isVisible());
}

// Closes the main window, then Help, then About, from timers at 0, 50 and 100 ms while exec()
// runs, and records what is still open between the steps. The timer functions hold references to
// this function's locals, so they have to run before exec() returns.
void TestInfoWindows::outliveMainWindowClosedByFrame() {
    QPointer<QWidget> help = open("Help");
    QPointer<QWidget> about = open("about");
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    QStringList stillOpen;
    QTimer::singleShot(0, this, [&] { CloseByFrame(&f_->form()); });
    QTimer::singleShot(50, this, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                stillOpen << w->objectName();
        CloseByFrame(help);
    });
    QTimer::singleShot(100, this, [&] {
        if (about)
            stillOpen << QStringLiteral("after Help closed: ") + about->objectName();
        CloseByFrame(about);
    });
    // Exit code 99 differs from the expected 0, so a loop that does not end by itself shows up as
    // a failed comparison instead of a hang.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); }); // a fail-safe only
    QCOMPARE(QApplication::exec(), 0); // ended when the last window closed
    // The order of topLevelWidgets() is not fixed, hence the sort. Capitals sort before small
    // letters, so both "Form" entries come ahead of "after Help closed: Form2".
    stillOpen.sort();
    QCOMPARE(stillOpen, (QStringList{QStringLiteral("Form2"), QStringLiteral("Form3"),
                                     QStringLiteral("after Help closed: Form2")}));
    QCOMPARE(quitting.count(), 1);
}

void TestInfoWindows::helpTexts() {
    QWidget* help = open("Help");
    auto label = [&](const char* name) {
        return help->findChild<ColorLabel*>(QLatin1String(name));
    };
    QCOMPARE(label("Label1")->text(), QStringLiteral("Help"));
    QCOMPARE(label("Label1")->font().pointSizeF(), 21.75);
    QVERIFY(label("Label1")->font().bold());
    // The text is compared character for character, so its spelling and spacing are part of what
    // is expected.
    QCOMPARE(label("Label2")->text(), QStringLiteral("Thid is a freeware program for creating the "
                                                     "<body> tags in HTML Documents"));
    const QString text = label("Label4")->text();
    // The length guards the whole text, while the checks below pin only some passages of it.
    QCOMPARE(text.size(), 375);
    QVERIFY(text.contains(QStringLiteral("background  of the HTML")));
    QVERIFY(text.contains(QStringLiteral("\"Copy to Clipboard\" button")));
    QVERIFY(text.endsWith(QStringLiteral("colour of your HTML Document.")));
    for (const char* name : {"Label2", "Label4"}) {
        ColorLabel* l = label(name);
        QVERIFY(l->wordWrap());
        QCOMPARE(l->textFormat(), Qt::PlainText); // "<body>" is text, not markup
        // The whole text fits its fixed box at the program's font.
        const QRect needed =
            l->fontMetrics().boundingRect(l->contentsRect(), Qt::TextWordWrap, l->text());
        QVERIFY2(needed.height() <= l->height(), qPrintable(QStringLiteral("%1 needs %2 px of %3")
                                                                .arg(name)
                                                                .arg(needed.height())
                                                                .arg(l->height())));
    }
    // Label4 lies over the bottom strip of Label2; the button is topmost.
    const QObjectList& z = help->children();
    QVERIFY(z.indexOf(label("Label4")) > z.indexOf(label("Label2")));
    QVERIFY(z.indexOf(help->findChild<QPushButton*>(QStringLiteral("Command1"))) >
            z.indexOf(label("Label4")));
}

void TestInfoWindows::aboutTexts() {
    QWidget* about = open("about");
    const struct {
        const char* name;
        QString text;
    } rows[] = {{"Label1", QStringLiteral("Plix <body> ")},
                {"Label2", QStringLiteral("Version 1.00")},
                {"Label4", QStringLiteral("This Program is Freeware.")},
                {"Label5", QStringLiteral("Please Distribute !!!")},
                {"Label7", QStringLiteral("Any donations kindly accepted !!!!!!")}};
    for (const auto& row : rows)
        QCOMPARE(about->findChild<ColorLabel*>(QLatin1String(row.name))->text(), row.text);
    // Label3 and Label6 are checked only for certain parts, so their remaining wording may change
    // without failing here.
    const QString authorship = about->findChild<ColorLabel*>(QStringLiteral("Label3"))->text();
    QVERIFY(authorship.contains(QStringLiteral("2026")));
    QVERIFY(authorship.contains(QStringLiteral("the Plix <body> developers")));
    QVERIFY(about->findChild<ColorLabel*>(QStringLiteral("Label6"))
                ->text()
                .endsWith(QStringLiteral("@example.org")));
    QCOMPARE(about->findChild<ColorLabel*>(QStringLiteral("Label1"))->font().pointSizeF(), 20.25);
    for (ColorLabel* label : about->findChildren<ColorLabel*>()) {
        // Picture1 is a ColorLabel too but shows the logo, so the text measurements do not apply
        // to it.
        if (label->objectName() == QLatin1String("Picture1"))
            continue;
        // Trimmed because Label1's text ends in a blank, which takes up width but shows nothing.
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text().trimmed()) <= label->width(),
                 qPrintable(label->objectName() + u' ' + label->text()));
        QVERIFY(label->fontMetrics().height() <= label->height());
    }
    // Only OK takes the focus.
    for (QWidget* w : about->findChildren<QWidget*>())
        QCOMPARE(w->focusPolicy() != Qt::NoFocus, w->objectName() == QLatin1String("OK"));
}

void TestInfoWindows::icons() {
    QWidget* help = open("Help");
    QWidget* about = open("about");
    // Help carries the same picture as the main window, while About has one of its own.
    QCOMPARE(IconImage(help), IconImage(&f_->form()));
    QVERIFY(IconImage(about) != IconImage(&f_->form()));
    // Each size drawn for itself, not scaled up from the 32 x 32 picture.
    for (int size : {32, 64, 128}) {
        for (QWidget* window : {help, about}) {
            const QImage icon = IconImage(window, size);
            QCOMPARE(icon.size(), QSize(size, size));
            QCOMPARE(qAlpha(icon.pixel(0, 0)), 0); // transparent outside the disc
            QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
            QVERIFY(window->windowIcon().availableSizes().contains(QSize(size, size)));
        }
    }
    // Were the 64-pixel icon merely the 32-pixel one enlarged, the two images could be equal.
    QVERIFY(IconImage(help, 64) != IconImage(help, 32).scaled(64, 64));
}

// Every opening shows the same icon object, so the sizes Qt renders from it are cached once
// rather than once per opening.
void TestInfoWindows::iconSharedAcrossOpenings() {
    for (const char* button : {"Help", "about"}) {
        QPointer<QWidget> first = open(button);
        // Copies of a QIcon share one cache key, while an icon built anew gets another, so equal
        // keys prove that the icon is shared.
        const qint64 key = first->windowIcon().cacheKey();
        CloseByFrame(first);
        // The first window must be gone before the button is clicked again; otherwise open() could
        // return that same window and the keys would match trivially.
        QVERIFY(QTest::qWaitFor([&] { return first.isNull(); }));
        QCOMPARE(open(button)->windowIcon().cacheKey(), key);
    }
}

// Asked for a size it has no picture of, the icon gives what Qt's own engine would: the next
// larger picture scaled down, never one scaled up; other modes as the style draws them.
void TestInfoWindows::iconAtOtherSizes_data() {
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("given");
    // The sizes drawn are 32, 64 and 128. Asked for 48, the icon shrinks the 64 picture; for 16,
    // the 32 one; for 256 it stays at 128, the largest.
    QTest::newRow("between 32 and 64") << 48 << 48;
    QTest::newRow("below 32") << 16 << 16;
    QTest::newRow("above 128") << 256 << 128;
}

void TestInfoWindows::iconAtOtherSizes() {
    QFETCH(int, asked);
    QFETCH(int, given);
    const QIcon icon = f_->form().windowIcon();
    QCOMPARE(icon.actualSize(QSize(asked, asked)), QSize(given, given));
    const QImage image = IconImage(&f_->form(), asked);
    QCOMPARE(image.size(), QSize(given, given));
    QCOMPARE(qAlpha(image.pixel(given / 2, given / 2)), 255);
    QVERIFY(icon.pixmap(QSize(asked, asked), QIcon::Disabled).toImage() !=
            icon.pixmap(QSize(asked, asked)).toImage());
}

void TestInfoWindows::logoDrawnPixelForPixel() {
    QWidget* about = open("about");
    auto* picture = about->findChild<ColorLabel*>(QStringLiteral("Picture1"));
    QCOMPARE(picture->size(), QSize(233, 185));
    const QImage logo(QStringLiteral(":/logo.bmp"));
    QCOMPARE(logo.size(), QSize(222, 176));
    // RGB32 has no transparency, so the grabbed pixels compare directly with the opaque pixels of
    // the logo.
    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // In logical pixels: on a 2x display each logo pixel covers four device pixels.
    const qreal ratio = shown.devicePixelRatio();
    auto at = [&](int x, int y) {
        // At a ratio of 2, the logical point (10, 5) is read from device pixel (20, 10).
        return shown.pixel(int(x * ratio), int(y * ratio));
    };
    const QRect inside = picture->contentsRect();
    // Samples 26 rows by 45 columns, 1170 points in all, including the bottom row 175. A logo that
    // is shifted or scaled would fail at some of them.
    for (int y = 0; y < 176; y += 7)
        for (int x = 0; x < 222; x += 5)
            QCOMPARE(at(inside.x() + x, inside.y() + y), logo.pixel(x, y));
    // The label is 11 pixels wider and 9 higher than the logo. This column, 3 pixels past the
    // logo's right edge, and the row below it must be white from end to end, so the logo is
    // neither stretched nor tiled into the spare space.
    for (int y = 0; y < picture->height(); ++y)
        QCOMPARE(QColor(at(inside.x() + 222 + 3, y)), QColor(Qt::white));
    for (int x = 0; x < picture->width(); ++x)
        QCOMPARE(QColor(at(x, inside.y() + 176 + 3)), QColor(Qt::white));
}

void TestInfoWindows::logoResourceIs24BitUncompressed() {
    QFile file(QStringLiteral(":/logo.bmp"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bmp = file.readAll();
    // Reads a little-endian number by starting at its last byte and shifting upwards: the bytes DE
    // 00 00 00 give 0xDE, which is 222.
    auto le = [&](int offset, int bytes) {
        quint32 v = 0;
        for (int i = bytes - 1; i >= 0; --i)
            v = (v << 8) | quint8(bmp[offset + i]);
        return v;
    };
    QCOMPARE(bmp.left(2), QByteArray("BM"));
    QCOMPARE(le(18, 4), 222u);
    // A BMP stored from the top row down has a negative height, which would read as a huge
    // unsigned number here, so this also fixes the usual bottom-up order.
    QCOMPARE(le(22, 4), 176u);
    QCOMPARE(le(28, 2), 24u);
    QCOMPARE(le(30, 4), 0u); // no compression
}

void TestInfoWindows::thousandOpenAndCloseLeaveNothingBehind() {
    // One cycle opens both windows, closes each with its OK button and destroys them, so the next
    // cycle has to build them again.
    auto cycle = [&] {
        QWidget* help = open("Help");
        QWidget* about = open("about");
        QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("Command1")),
                          Qt::LeftButton);
        QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
        // As the event loop would between clicks: otherwise the queue itself keeps growing.
        QCoreApplication::processEvents();
        // processEvents() does not carry out deferred deletions here, so they are sent explicitly;
        // without this the closed windows would pile up and be counted as leaks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (int i = 0; i < 20; ++i) // caches of fonts, icons and styles fill up first
        cycle();
    const qsizetype widgets = QApplication::allWidgets().size();
    // The bytes the C library's allocator currently has in use. Taken after the warm-up, so that
    // caches filled once do not count as growth.
    const size_t heap = mallinfo2().uordblks; // 0 where a sanitizer keeps its own heap
    for (int i = 0; i < 1000; ++i)
        cycle();
    QCOMPARE(QApplication::allWidgets().size(), widgets);
    // Only the main window may remain.
    QCOMPARE(QApplication::topLevelWidgets().size(), 1);
    if (heap != 0) {
        // Both values are made signed before subtracting, so a heap that shrank gives a negative
        // number instead of wrapping round to a huge one.
        const auto grown = qint64(mallinfo2().uordblks) - qint64(heap);
        // The limit is 262144 bytes over 1000 cycles, so about 262 bytes lost per cycle would
        // already fail, while small one-time allocations pass.
        QVERIFY2(grown < 256 * 1024,
                 qPrintable(QStringLiteral("heap grew by %1 bytes").arg(grown)));
    }
}

void TestInfoWindows::readByScreenReaders_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text"); // part of what is read out when the window opens
    QTest::newRow("Help") << "Help"
                          << "Thid is a freeware program for creating the <body> tags";
    // Runs across Label1, Label2 and Label4, so it checks their reading order and the single space
    // between them, although Label1's own text ends in a blank.
    QTest::newRow("About") << "about"
                           << "Plix <body> Version 1.00 This Program is Freeware.";
}

// A screen reader reads a dialog's text when it opens; the windows present themselves as such.
void TestInfoWindows::readByScreenReaders() {
    QFETCH(QString, button);
    QFETCH(QString, text);
    QWidget* window = open(qPrintable(button));
    QVERIFY(window);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Dialog);
    QVERIFY2(accessible->text(QAccessible::Description).contains(text),
             qPrintable(accessible->text(QAccessible::Description)));
    // Only a window with a Picture1 child goes through this check. A picture has no words of its
    // own to read, so it must supply an accessible name.
    if (QWidget* logo = window->findChild<QWidget*>(QStringLiteral("Picture1"))) {
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(logo);
        QVERIFY(picture && !picture->text(QAccessible::Name).isEmpty());
    }
    window->close();
}

// Supplies main() with a QApplication and runs the class. The .moc file is included below because
// a class with Q_OBJECT declared in a .cpp file needs its generated code in the same translation
// unit.
QTEST_MAIN(TestInfoWindows)
#include "tst_info_windows.moc"
