// The real program as a native Wayland client of a headless sway at the output scale that
// PLIX_WAYLAND_SCALE gives: its windows, titles and fixed sizes as the compositor sees them, the
// main path driven with the pointer and keys, the clipboard read by another client, and its
// pictures drawn sharp at that scale.
#include "desktop.h"
#include "desktopenvironment.h"
#include "layoutplaces.h"
#include "pastescenarios.h"
#include "waylanddesktop.h"

#include <QLibraryInfo>
#include <QTest>
#include <QVersionNumber>

#include <cmath>

using plix::e2e::LayoutWindow;
using plix::e2e::MiddleOf;
using plix::e2e::PlaceOf;
using plix::e2e::WaitUntil;
using plix::e2e::WaylandDesktop;

using plix::test::DesktopEnvironment;

namespace {

const QString kMain = QStringLiteral("Plix <body>");
const QString kHelp = QStringLiteral("Help");
const QString kAbout = QStringLiteral("About Plix <body>");
const QString kDefaultTag = QStringLiteral(
    "<body bgcolor=#FFFFFF text=#000000 link=#000000 vlink=#000000 alink=#000000></body>");

QString DefaultWith(const QString& from, const QString& to) {
    return QString(kDefaultTag).replace(from, to);
}

const QPoint kCopy = MiddleOf(LayoutWindow::Main, "copy");
const QPoint kHelpButton = MiddleOf(LayoutWindow::Main, "Help");
const QPoint kAboutButton = MiddleOf(LayoutWindow::Main, "about");
const QPoint kExit = MiddleOf(LayoutWindow::Main, "exit");
const QPoint kHelpOk = MiddleOf(LayoutWindow::Help, "Command1");
const QPoint kAboutOk = MiddleOf(LayoutWindow::About, "OK");

double Scale() {
    bool ok = false;
    const double scale =
        qEnvironmentVariable("PLIX_WAYLAND_SCALE", QStringLiteral("1")).toDouble(&ok);
    if (!ok || scale <= 0)
        qFatal("PLIX_WAYLAND_SCALE must be a positive number");
    return scale;
}

// A one-pixel line seen across, in device pixels: the run of its color must be whole pixels of
// it, with nothing blended between it and either side.
struct CrossSection {
    QList<QColor> pixels;
    QString describe() const {
        QStringList names;
        for (const QColor& c : pixels)
            names << c.name();
        return names.join(u' ');
    }
};

CrossSection Across(const QImage& image, QPoint from, QPoint step, int count) {
    CrossSection section;
    for (int i = 0; i < count; ++i)
        section.pixels << image.pixelColor(from + step * i);
    return section;
}

// Whether every pixel is the line's color or one of the colors on either side of it, and the
// line's color covers at least one pixel and at most as many as the scale allows.
bool Sharp(const CrossSection& section, QColor line, double scale) {
    const QColor before = section.pixels.first();
    const QColor after = section.pixels.last();
    int covered = 0;
    for (const QColor& pixel : section.pixels) {
        if (pixel == line)
            ++covered;
        else if (pixel != before && pixel != after)
            return false;
    }
    return covered >= 1 && covered <= int(std::ceil(scale));
}

} // namespace

class TestEndToEndWayland : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mainWindow();
    void sizesAreFixed();
    void focusStartsOnBackgroundRed();
    void keysAndTabOrder();
    void typingIntoFields();
    void copyGivesPlainText();
    void pastedColorsLoad_data();
    void pastedColorsLoad();
    void infoWindows_data();
    void infoWindows();
    void okAndFrameClose();
    void exitEndsWithOthersOpen();
    void frameClosedMainLeavesHelpRunning();
    void linesDrawnSharp();
    void noGlAndTheSamePixels_data();
    void noGlAndTheSamePixels();

private:
    WaylandDesktop::Window open(QPoint button, const QString& title);
    void backToMain();
    QString copiedTag();

    std::unique_ptr<WaylandDesktop> desktop_;
    qint64 main_ = 0;
};

void TestEndToEndWayland::init() {
    desktop_ = std::make_unique<WaylandDesktop>(WaylandDesktop::Compositor::Sway, Scale());
    QVERIFY2(desktop_->start(), "the compositor starts");
    desktop_->startProgram();
    main_ = desktop_->waitForWindow(kMain).id;
    QVERIFY2(main_, "the main window appears");
    QVERIFY2(desktop_->waitForPainted(main_), "the main window is painted");
}

void TestEndToEndWayland::cleanup() {
    desktop_.reset();
}

// Opens Help or About and, as a user would, moves it off the main window, over which sway
// centres it, so that neither hides the other's buttons.
WaylandDesktop::Window TestEndToEndWayland::open(QPoint button, const QString& title) {
    desktop_->click(main_, button);
    const WaylandDesktop::Window opened = desktop_->waitForWindow(title);
    if (!opened.id)
        return opened;
    desktop_->moveClientTo(opened.id, title == kHelp ? QPoint(40, 40) : QPoint(1100, 40));
    return desktop_->window(opened.id);
}

// The user goes back to the main window, with a click that changes nothing: on the upper arrow
// of the text group's red slider, at 0. The slider then shows its focus mark, which it draws
// only once the program knows its window has the focus again. Qt learns that a round trip after
// the compositor says so, and a click on Help or About before then would ask for the open
// window's activation on behalf of the window that has just lost the focus, which the
// compositor refuses.
void TestEndToEndWayland::backToMain() {
    const QRect slider = PlaceOf(LayoutWindow::Main, "hsbRed2");
    const QImage before = desktop_->grab(main_);
    desktop_->click(main_, {slider.center().x(), slider.top() + slider.width() / 2});
    QVERIFY(desktop_->waitForFocus(main_));
    QVERIFY2(!plix::e2e::WaitForSettledPicture([&] { return desktop_->grab(main_); },
                                               [&](const QImage& shot) { return shot != before; },
                                               10000)
                  .isNull(),
             "the main window shows it has the focus");
}

// Clicks Copy to Clipboard and reads what another client then gets from the clipboard.
QString TestEndToEndWayland::copiedTag() {
    desktop_->setClipboardText(QStringLiteral("stale"));
    desktop_->click(main_, kCopy);
    QString text;
    WaitUntil([&] { return !(text = desktop_->clipboardText()).isEmpty() && text != u"stale"; });
    return text;
}

void TestEndToEndWayland::mainWindow() {
    const WaylandDesktop::Window main = desktop_->window(main_);
    QCOMPARE(main.title, kMain);
    QCOMPARE(main.appId, QStringLiteral("org.example.plixbody"));
    QCOMPARE(main.client.size(), QSize(601, 274));
    QVERIFY(main.focused);
    QCOMPARE(desktop_->windowsTitled(kMain).size(), 1);
    // The program's picture fills the client area at the output's scale.
    const QImage shot = desktop_->grab(main_);
    QCOMPARE(shot.size(), (QSizeF(601, 274) * desktop_->scale()).toSize());
    plix::e2e::KeepForLooking(shot,
                              QStringLiteral("sway main window at %1x").arg(desktop_->scale()));
}

// A compositor may ask a window for any size; the program's windows keep their own.
void TestEndToEndWayland::sizesAreFixed() {
    const WaylandDesktop::Window help = open(kHelpButton, kHelp);
    const WaylandDesktop::Window about = open(kAboutButton, kAbout);
    QVERIFY(help.id && about.id);
    QCOMPARE(help.client.size(), QSize(289, 285));
    QCOMPARE(about.client.size(), QSize(461, 250));
    for (qint64 id : {help.id, about.id})
        desktop_->swayCommand(QStringLiteral("[con_id=%1] resize set 900 700").arg(id));
    // The program answers in the order it was asked: once a copy is through, it has had the
    // compositor's sizes too.
    QCOMPARE(copiedTag(), kDefaultTag);
    QCOMPARE(desktop_->window(help.id).client.size(), QSize(289, 285));
    QCOMPARE(desktop_->window(about.id).client.size(), QSize(461, 250));
    // Copy has the focus now, and Space presses it wherever the window lies.
    desktop_->swayCommand(QStringLiteral("[con_id=%1] resize set 900 700").arg(main_));
    desktop_->setClipboardText(QStringLiteral("stale"));
    desktop_->key(QStringLiteral("space"));
    QVERIFY(WaitUntil([&] { return desktop_->clipboardText() == kDefaultTag; }));
    QCOMPARE(desktop_->window(main_).client.size(), QSize(601, 274));
}

void TestEndToEndWayland::focusStartsOnBackgroundRed() {
    // Up lowers the focused slider by one; nothing has been clicked yet.
    desktop_->key(QStringLiteral("Up"));
    QCOMPARE(copiedTag(), DefaultWith("bgcolor=#FFFFFF", "bgcolor=#FEFFFF"));
}

void TestEndToEndWayland::keysAndTabOrder() {
    // From hsbRed: Home and End move it to the ends, three Tabs reach hsbRed2.
    desktop_->key(QStringLiteral("Home Down Down"));
    desktop_->key(QStringLiteral("Tab Tab Tab End"));
    QCOMPARE(copiedTag(), QStringLiteral("<body bgcolor=#02FFFF text=#FF0000 link=#000000 "
                                         "vlink=#000000 alink=#000000></body>"));
    // The click on Copy moved the focus there: Tab goes on to Exit and hsbRed3; shift+Tab back
    // to Exit, which Space would press, so it goes back once more to Copy, which Space presses.
    desktop_->key(QStringLiteral("Tab Tab End shift+Tab shift+Tab"));
    desktop_->setClipboardText(QStringLiteral("stale"));
    desktop_->key(QStringLiteral("space"));
    QVERIFY(WaitUntil([&] {
        return desktop_->clipboardText() ==
               QStringLiteral("<body bgcolor=#02FFFF text=#FF0000 link=#FF0000 vlink=#000000 "
                              "alink=#000000></body>");
    }));
}

void TestEndToEndWayland::typingIntoFields() {
    const QPoint field = MiddleOf(LayoutWindow::Main, "RedText5");
    desktop_->click(main_, field);
    desktop_->key(QStringLiteral("ctrl+a"));
    desktop_->type(QStringLiteral("1234")); // the fourth character is refused
    desktop_->click(main_, MiddleOf(LayoutWindow::Main, "GreenText3"));
    desktop_->key(QStringLiteral("ctrl+a BackSpace"));
    desktop_->type(QStringLiteral("x9")); // letters are refused
    QCOMPARE(copiedTag(), QStringLiteral("<body bgcolor=#FFFFFF text=#000000 link=#000900 "
                                         "vlink=#000000 alink=#7B0000></body>"));
}

void TestEndToEndWayland::copyGivesPlainText() {
    desktop_->offerPictureOnClipboard();
    QVERIFY(desktop_->clipboardTypes().contains(QStringLiteral("image/png")));
    desktop_->click(main_, kCopy);
    QVERIFY(WaitUntil([&] { return desktop_->clipboardText() == kDefaultTag; }));
    QCOMPARE(desktop_->clipboardText().size(), 83);
    const QStringList types = desktop_->clipboardTypes();
    QVERIFY(!types.isEmpty());
    for (const QString& type : types)
        QVERIFY2(type.startsWith(QLatin1String("text/plain")) || type == u"UTF8_STRING" ||
                     type == u"STRING" || type == u"TEXT",
                 qPrintable(types.join(u", ")));
}

void TestEndToEndWayland::pastedColorsLoad_data() {
    plix::e2e::AddPastedColorRows(false);
}

void TestEndToEndWayland::pastedColorsLoad() {
    QFETCH(QString, control);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QString, tag);
    const QRect place = PlaceOf(LayoutWindow::Main, control.toLatin1().constData());
    // The upper arrow of a bar at 0 gives it the focus and leaves it at 0.
    desktop_->click(main_, control.startsWith(u"hsb")
                               ? QPoint(place.center().x(), place.top() + place.width() / 2)
                               : place.center());
    desktop_->setClipboardText(text);
    QCOMPARE(desktop_->clipboardText(), text);
    desktop_->key(keys);
    // Copy at once: the program reads the clipboard when it takes the keys, so the clipboard
    // keeps the pasted text until Copy replaces it.
    desktop_->click(main_, kCopy);
    QString copied;
    QVERIFY(WaitUntil(
        [&] { return !(copied = desktop_->clipboardText()).isEmpty() && copied != text; }));
    QCOMPARE(copied, tag);
}

void TestEndToEndWayland::infoWindows_data() {
    QTest::addColumn<QPoint>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::newRow("Help") << kHelpButton << kHelp << QSize(289, 285);
    QTest::newRow("About") << kAboutButton << kAbout << QSize(461, 250);
}

// Each opens with its exact title and size; a second click brings the open one back to the
// front, and opens no other.
void TestEndToEndWayland::infoWindows() {
    QFETCH(QPoint, button);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    const WaylandDesktop::Window first = open(button, title);
    QVERIFY(first.id);
    QCOMPARE(first.title, title);
    QCOMPARE(first.client.size(), size);
    QVERIFY(desktop_->waitForFocus(first.id));
    QVERIFY(desktop_->waitForPainted(first.id));
    plix::e2e::KeepForLooking(desktop_->grab(first.id),
                              QStringLiteral("sway %1 at %2x").arg(title).arg(desktop_->scale()));
    backToMain();
    desktop_->click(main_, button);
    QVERIFY(desktop_->waitForFocus(first.id));
    QCOMPARE(desktop_->windowsTitled(title).size(), 1);
    QCOMPARE(desktop_->windowsTitled(title).first().id, first.id);
    QTest::qWait(500);
    QVERIFY(desktop_->window(first.id).focused);
    plix::e2e::KeepForLooking(
        desktop_->grabOutput(),
        QStringLiteral("sway output with %1 at %2x").arg(title).arg(desktop_->scale()));
}

void TestEndToEndWayland::okAndFrameClose() {
    const WaylandDesktop::Window help = open(kHelpButton, kHelp);
    const WaylandDesktop::Window about = open(kAboutButton, kAbout);
    QVERIFY(help.id && about.id);
    QVERIFY(desktop_->waitForPainted(help.id));
    desktop_->click(help.id, kHelpOk);
    QVERIFY(WaitUntil([&] { return !desktop_->window(help.id).id; }));
    QVERIFY(desktop_->window(about.id).id);
    desktop_->closeByFrame(about.id);
    QVERIFY(WaitUntil([&] { return !desktop_->window(about.id).id; }));
    QVERIFY(desktop_->window(main_).id);
    QVERIFY(desktop_->programRunning());
    // Both open again, as new windows.
    QVERIFY(open(kHelpButton, kHelp).id);
    QVERIFY(open(kAboutButton, kAbout).id);
}

void TestEndToEndWayland::exitEndsWithOthersOpen() {
    QVERIFY(open(kHelpButton, kHelp).id);
    QVERIFY(open(kAboutButton, kAbout).id);
    desktop_->focus(main_);
    desktop_->click(main_, kExit);
    QVERIFY(desktop_->waitForProgramExit());
    QCOMPARE(desktop_->programRunning(), false);
    QVERIFY(WaitUntil([&] { return desktop_->windows().isEmpty(); }));
}

void TestEndToEndWayland::frameClosedMainLeavesHelpRunning() {
    const WaylandDesktop::Window help = open(kHelpButton, kHelp);
    QVERIFY(help.id);
    desktop_->closeByFrame(main_);
    QVERIFY(WaitUntil([&] { return !desktop_->window(main_).id; }));
    QVERIFY(desktop_->window(help.id).id);
    QVERIFY(desktop_->programRunning());
    desktop_->click(help.id, kHelpOk);
    QVERIFY(desktop_->waitForProgramExit());
}

// The preview's black lines at the right and bottom of its box, one logical pixel wide.
void TestEndToEndWayland::linesDrawnSharp() {
    const double scale = desktop_->scale();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (scale != std::floor(scale))
        QSKIP("This Qt knows no fractional scales: it draws at the next whole scale and the "
              "compositor shrinks the picture");
#endif
    // On a whole device pixel, so that the compositor copies the picture rather than resample it.
    desktop_->moveClientTo(main_, QPoint(100, 100));
    QVERIFY(desktop_->waitForPainted(main_));
    const QImage shot = desktop_->grab(main_);
    const QRect right = PlaceOf(LayoutWindow::Main, "Line2");
    const QRect bottom = PlaceOf(LayoutWindow::Main, "Line1");
    const int span = int(std::ceil(scale)) + 4;
    const QPoint across(qRound((right.left() - 2) * scale), qRound(right.center().y() * scale));
    const QPoint down(qRound(bottom.center().x() * scale), qRound((bottom.top() - 2) * scale));
    const CrossSection vertical = Across(shot, across, QPoint(1, 0), span + 2);
    const CrossSection horizontal = Across(shot, down, QPoint(0, 1), span + 2);
    QVERIFY2(Sharp(vertical, Qt::black, scale), qPrintable(vertical.describe()));
    QVERIFY2(Sharp(horizontal, Qt::black, scale), qPrintable(horizontal.describe()));
}

void TestEndToEndWayland::noGlAndTheSamePixels_data() {
    QTest::addColumn<QString>("environment");
    for (const QString& name : DesktopEnvironment::Names())
        QTest::newRow(qPrintable(name)) << name;
}

// On each desktop, a native client that draws in software loads no GL, and draws what it drew
// when Qt set up EGL and had every installed face: the whole output, the compositor's title bar
// with it, the same.
void TestEndToEndWayland::noGlAndTheSamePixels() {
    QFETCH(QString, environment);
    const DesktopEnvironment desktopEnvironment(environment);
    const QProcessEnvironment desktop = desktopEnvironment.applyTo({});
    const auto look = [&](const QProcessEnvironment& variables, const QString& name) {
        desktop_->closeByFrame(main_);
        [&] {
            QVERIFY(desktop_->waitForProgramExit());
        }();
        desktop_->startProgram(variables);
        main_ = desktop_->waitForWindow(kMain).id;
        const QImage picture =
            main_ && desktop_->waitForPainted(main_) ? desktop_->grabOutput() : QImage();
        plix::e2e::KeepForLooking(
            picture, QStringLiteral("sway %1 %2 at %3x").arg(environment, name).arg(Scale()));
        return picture;
    };
    const QImage drawn = look(desktop, QStringLiteral("no GL"));
    QVERIFY2(!drawn.isNull(), "the main window is painted");
    QCOMPARE(plix::e2e::GlImplementationsLoaded(desktop_->program().processId()), QStringList());

    // The user's own choice of Qt's variable is left alone: Qt sets up its title bars, and
    // with them EGL, where its release does so.
    QProcessEnvironment asQtIs = desktop;
    asQtIs.insert(QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION"), QStringLiteral("0"));
    desktopEnvironment.letEveryFaceThrough();
    const QImage everything = look(asQtIs, QStringLiteral("EGL, every face"));
    QVERIFY2(!everything.isNull(), "the main window is painted");
    if (QLibraryInfo::version() < QVersionNumber(6, 8, 0))
        QVERIFY(!plix::e2e::GlImplementationsLoaded(desktop_->program().processId()).isEmpty());
    QVERIFY(drawn == everything);
}

QTEST_GUILESS_MAIN(TestEndToEndWayland)
#include "tst_e2e_wayland.moc"
