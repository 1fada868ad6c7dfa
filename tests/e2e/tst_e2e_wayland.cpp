// The real program as a native Wayland client of a headless sway at the output scale that
// PLIX_WAYLAND_SCALE gives: its windows, titles and fixed sizes as the compositor sees them, the
// main path driven with the pointer and keys, the clipboard read by another client, and its
// pictures drawn sharp at that scale.
#include "desktop.h"
#include "desktopenvironment.h"
#include "layoutplaces.h"
#include "pastescenarios.h"
#include "programtexts.h"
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

using plix::e2e::kAboutTitle;
using plix::e2e::kDefaultTag;
using plix::e2e::kHelpTitle;
using plix::e2e::kMainTitle;

namespace {

const QPoint kCopy = MiddleOf(LayoutWindow::Main, "copy");
const QPoint kHelpButton = MiddleOf(LayoutWindow::Main, "Help");
const QPoint kAboutButton = MiddleOf(LayoutWindow::Main, "about");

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

    void appIdNamesTheDesktopEntry();
    void sizesAreFixed();
    void pastedColorsLoad_data();
    void pastedColorsLoad();
    void linesDrawnSharp();
    void noGlAndTheSamePixels_data();
    void noGlAndTheSamePixels();

private:
    WaylandDesktop::Window open(QPoint button, const QString& title);
    QString copiedTag();

    std::unique_ptr<WaylandDesktop> desktop_;
    qint64 main_ = 0;
};

void TestEndToEndWayland::init() {
    desktop_ = std::make_unique<WaylandDesktop>(WaylandDesktop::Compositor::Sway, Scale());
    QVERIFY2(desktop_->start(), "the compositor starts");
    desktop_->startProgram();
    main_ = desktop_->waitForWindow(kMainTitle).id;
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
    desktop_->moveClientTo(opened.id, title == kHelpTitle ? QPoint(40, 40) : QPoint(1100, 40));
    return desktop_->window(opened.id);
}

// Clicks Copy to Clipboard and reads what another client then gets from the clipboard.
QString TestEndToEndWayland::copiedTag() {
    desktop_->setClipboardText(QStringLiteral("stale"));
    desktop_->click(main_, kCopy);
    QString text;
    WaitUntil([&] { return !(text = desktop_->clipboardText()).isEmpty() && text != u"stale"; });
    return text;
}

// The window carries the desktop entry's name, by which docks and window lists find its icon.
void TestEndToEndWayland::appIdNamesTheDesktopEntry() {
    QCOMPARE(desktop_->window(main_).appId, QStringLiteral("org.example.plixbody"));
}

// A compositor may ask a window for any size; the program's windows keep their own.
void TestEndToEndWayland::sizesAreFixed() {
    const WaylandDesktop::Window help = open(kHelpButton, kHelpTitle);
    const WaylandDesktop::Window about = open(kAboutButton, kAboutTitle);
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
        // Ended, not closed: how it closes is another test's business.
        desktop_->program().kill();
        [&] {
            QVERIFY(desktop_->waitForProgramExit());
        }();
        desktop_->startProgram(variables);
        main_ = desktop_->waitForWindow(kMainTitle).id;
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
