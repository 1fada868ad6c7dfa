// The real program as a native Wayland client of a headless compositor (sway, or weston, which
// leaves title bars to its clients), at the output scale PLIX_WAYLAND_SCALE gives: what only a
// Wayland compositor shows. The window names its desktop entry, keeps its size when the
// compositor asks for another, and, drawn in software, loads no GL and draws what it drew with
// Qt's EGL set up and every installed face. What a person does with it, on every desktop, is in
// tst_e2e_scenarios.
#include "desktopdriver.h"
#include "e2etools.h"
#include "layoutplaces.h"
#include "mainwindowsteps.h"
#include "programfacts.h"
#include "qttitlebar.h"
#include "tests/support/desktopenvironment.h"

#include <QLibraryInfo>
#include <QTest>
#include <QVersionNumber>

using plix::e2e::DesktopDriver;
using plix::e2e::LayoutWindow;
using plix::e2e::MiddleOf;
using plix::e2e::QtTitleBar;
using plix::e2e::WaitUntil;

using plix::test::DesktopEnvironment;

using plix::e2e::kAboutPlace;
using plix::e2e::kAboutTitle;
using plix::e2e::kDefaultTag;
using plix::e2e::kDesktopEntry;
using plix::e2e::kHelpPlace;
using plix::e2e::kHelpTitle;
using plix::e2e::kMainPlace;
using plix::e2e::kMainTitle;

using Capability = DesktopDriver::Capability;

namespace {

const QPoint kHelpButton = MiddleOf(LayoutWindow::Main, "Help");
const QPoint kAboutButton = MiddleOf(LayoutWindow::Main, "about");

} // namespace

class TestEndToEndWayland : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void appIdNamesTheDesktopEntry();
    void sizesAreFixed();
    void noGlAndTheSamePixels_data();
    void noGlAndTheSamePixels();

private:
    // Help and About each in a place of its own, so that neither hides the other's buttons.
    qint64 open(QPoint button, const QString& title) {
        return plix::e2e::OpenFromMain(*desktop_, main_, button, title,
                                       title == kHelpTitle ? 0 : 1);
    }
    QString copiedTag() { return plix::e2e::CopiedTag(*desktop_, main_); }

    std::unique_ptr<DesktopDriver> desktop_;
    qint64 main_ = 0;
};

void TestEndToEndWayland::init() {
    desktop_ = DesktopDriver::FromEnvironment();
    QVERIFY2(desktop_->start(), "the compositor starts");
    main_ = desktop_->startProgram();
    if (!desktop_->can(Capability::DriveFromOutside))
        return;
    QVERIFY2(main_, "the main window takes input");
}

void TestEndToEndWayland::cleanup() {
    desktop_.reset();
}

// The window carries the desktop entry's name, by which docks and window lists find its icon.
void TestEndToEndWayland::appIdNamesTheDesktopEntry() {
    if (!desktop_->can(Capability::AppIds))
        QSKIP("This desktop tells no application ids");
    QCOMPARE(desktop_->appId(main_), kDesktopEntry);
}

// A compositor may ask a window for any size; the program's windows keep their own.
void TestEndToEndWayland::sizesAreFixed() {
    if (!desktop_->can(Capability::SizeRequests))
        QSKIP("This desktop asks no window for a size");
    const qint64 help = open(kHelpButton, kHelpTitle);
    const qint64 about = open(kAboutButton, kAboutTitle);
    QVERIFY(help && about);
    QCOMPARE(desktop_->clientSize(help), kHelpPlace.size());
    QCOMPARE(desktop_->clientSize(about), kAboutPlace.size());
    for (qint64 window : {help, about})
        desktop_->requestSize(window, QSize(900, 700));
    // The program answers in the order it was asked: once a copy is through, it has had the
    // compositor's sizes too.
    QCOMPARE(copiedTag(), kDefaultTag);
    QCOMPARE(desktop_->clientSize(help), kHelpPlace.size());
    QCOMPARE(desktop_->clientSize(about), kAboutPlace.size());
    // Copy has the focus now, and Space presses it wherever the window lies.
    desktop_->requestSize(main_, QSize(900, 700));
    desktop_->setClipboardText(QStringLiteral("stale"));
    desktop_->key(QStringLiteral("space"));
    QVERIFY(WaitUntil([&] { return desktop_->clipboardText() == kDefaultTag; }));
    QCOMPARE(desktop_->clientSize(main_), kMainPlace.size());
}

void TestEndToEndWayland::noGlAndTheSamePixels_data() {
    QTest::addColumn<QString>("environment");
    for (const QString& name : DesktopEnvironment::Names())
        QTest::newRow(qPrintable(name)) << name;
}

// On each desktop, a native client that draws in software loads no GL, and draws what it drew
// when Qt set up EGL and had every installed face: the window, its title bar with it, the same.
// Where the compositor leaves title bars to Qt, Qt draws them with EGL before its release 6.8,
// and in software from then on.
void TestEndToEndWayland::noGlAndTheSamePixels() {
    QFETCH(QString, environment);
    const DesktopEnvironment desktopEnvironment(environment);
    const QProcessEnvironment desktop = desktopEnvironment.applyTo({});
    const bool qtSetsUpEgl = QLibraryInfo::version() < QVersionNumber(6, 8, 0);
    const auto look = [&](const QProcessEnvironment& variables, const QString& name) {
        // Ended, not closed: how it closes is another test's business.
        desktop_->program().kill();
        [&] {
            QVERIFY(desktop_->waitForProgramExit());
        }();
        desktop_->startProgram(variables);
        const QImage picture = desktop_->pictureOfWindow(kMainTitle, kMainPlace.size());
        plix::e2e::KeepForLooking(
            picture, QStringLiteral("%1 %2 %3").arg(desktop_->name(), environment, name));
        return picture;
    };
    const QImage drawn = look(desktop, QStringLiteral("no GL"));
    QVERIFY2(!drawn.isNull(), "the main window is painted");
    if (!(qtSetsUpEgl && desktop_->can(Capability::ClientTitleBars)))
        QCOMPARE(plix::e2e::GlImplementationsLoaded(desktop_->program().processId()),
                 QStringList());

    // The user's own choice of Qt's variable is left alone: Qt sets up its title bars, and
    // with them EGL, where its release does so.
    QProcessEnvironment asQtIs = desktop;
    asQtIs.insert(QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION"), QStringLiteral("0"));
    desktopEnvironment.letEveryFaceThrough();
    const QImage everything = look(asQtIs, QStringLiteral("EGL, every face"));
    QVERIFY2(!everything.isNull(), "the main window is painted");
    if (qtSetsUpEgl)
        QVERIFY(!plix::e2e::GlImplementationsLoaded(desktop_->program().processId()).isEmpty());
    // A known fault: where Qt draws the title bar under qt6ct, the title's face and size follow
    // the faces the program lets fontconfig find, so the title differs from the one drawn with
    // every face. The window below its title bar must agree all the same; the title bar is
    // marked as failing where it differs, so that a Qt release without the fault passes.
    if (desktop_->can(Capability::ClientTitleBars) &&
        desktop.value(QStringLiteral("QT_QPA_PLATFORMTHEME")) == QLatin1String("qt6ct")) {
        QCOMPARE(drawn.size(), everything.size());
        const int bar = QtTitleBar::kHeight * qRound(desktop_->scale());
        const QRect belowBar(0, bar, drawn.width(), drawn.height() - bar);
        QVERIFY(drawn.copy(belowBar) == everything.copy(belowBar));
        if (drawn != everything)
            QEXPECT_FAIL("", "Qt's title bar under qt6ct changes with the faces fontconfig finds",
                         Continue);
    }
    // Where Qt 6.8 draws GNOME's own (Adwaita's) title bar, its title is in the desktop's
    // title-bar font, which the program lets fontconfig find too: the same as with every face.
    const bool adwaita = QLibraryInfo::version() >= QVersionNumber(6, 8, 0) &&
                         desktop_->can(Capability::ClientTitleBars) &&
                         desktop.value(QStringLiteral("XDG_CURRENT_DESKTOP")) == u"GNOME";
    if (adwaita)
        QCOMPARE(drawn.size(), everything.size());
    QVERIFY(drawn == everything);
}

QTEST_GUILESS_MAIN(TestEndToEndWayland)
#include "tst_e2e_wayland.moc"
