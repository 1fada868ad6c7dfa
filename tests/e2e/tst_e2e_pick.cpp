// Pick From Screen on the real program, as a person picks: the key on a group's control, then a
// point on the screen, or giving up; what arrives is read with Copy by another program. The
// color picked is one the program itself shows, the background of a preview label, so that it
// is known on every desktop, and the program on X11 also at 2x, where it must read the device
// pixel under the pointer. On Wayland the pick goes through the desktop's own portal, which may
// also be missing or take its time.
#include "desktopdriver.h"
#include "e2etools.h"
#include "layoutplaces.h"
#include "mainwindowsteps.h"
#include "programfacts.h"

#include <QTest>

using plix::e2e::CopiedTag;
using plix::e2e::DefaultTagWith;
using plix::e2e::DesktopDriver;
using plix::e2e::FieldAt;
using plix::e2e::kDefaultTag;
using plix::e2e::kMainTitle;
using plix::e2e::LayoutWindow;
using plix::e2e::PlaceOf;

using Capability = DesktopDriver::Capability;
using GiveUp = DesktopDriver::GiveUp;

Q_DECLARE_METATYPE(GiveUp)

namespace {

// A spot of the Link label that its caption never covers: it shows the background.
QPoint OnLinkLabelBackground() {
    return PlaceOf(LayoutWindow::Main, "txtcolor2").bottomLeft() + QPoint(4, -3);
}

const QString kPickedText = DefaultTagWith(QStringLiteral("bgcolor=#FFFFFF text=#000000"),
                                           QStringLiteral("bgcolor=#123456 text=#123456"));
const QString kBackgroundOnly =
    DefaultTagWith(QStringLiteral("bgcolor=#FFFFFF"), QStringLiteral("bgcolor=#123456"));
// The link's red field made 200 while a pick waits, from the default link #000000.
const QString kPickedWithLink =
    DefaultTagWith(QStringLiteral("bgcolor=#FFFFFF text=#000000 link=#000000"),
                   QStringLiteral("bgcolor=#123456 text=#123456 link=#C80000"));
const QString kBackgroundWithLink =
    DefaultTagWith(QStringLiteral("bgcolor=#FFFFFF text=#000000 link=#000000"),
                   QStringLiteral("bgcolor=#123456 text=#000000 link=#C80000"));

} // namespace

class TestEndToEndPick : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { desktop_.reset(); }

    void pickedColorArrives_data();
    void pickedColorArrives();
    void givenUpPickChangesNothing_data();
    void givenUpPickChangesNothing();
    void noPickWhileAnotherProgramHoldsThePointer();
    void mainWindowClosedDuringAPick();
    void noPortalChangesNothing();
    void waitingPickLeavesWindowWorking();

private:
    // The program at that scale on a desktop that offers picking, or not.
    void start(double programScale, bool offerPicking = true);
    // Copy gives the tag, once what the program was given has arrived; where the desktop's picker
    // is known to fail every pick, it is expected not to, for the reason given.
    void expectCopied(const QString& tag, const QString& knownFailure = {});
    // Where the layout puts a place, on a program drawn at its own scale.
    QPoint at(QPoint logical) const { return logical * programScale_; }
    // The background made #123456, then the text group's red field focused.
    void prepare();
    void pressPickOnText();

    std::unique_ptr<DesktopDriver> desktop_;
    qint64 main_ = 0;
    double programScale_ = 1;
};

void TestEndToEndPick::initTestCase() {
    if (!DesktopDriver::FromEnvironment()->can(Capability::PickFromScreen))
        QSKIP("this desktop offers no pick from the screen");
}

void TestEndToEndPick::start(double programScale, bool offerPicking) {
    programScale_ = programScale;
    desktop_ = DesktopDriver::FromEnvironment();
    QVERIFY2(desktop_->start(), "the desktop starts");
    if (offerPicking)
        QVERIFY2(desktop_->offerPicking(), "the desktop offers picking");
    QProcessEnvironment extra;
    if (programScale != 1)
        extra.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(programScale));
    main_ = desktop_->startProgram(extra);
    QVERIFY2(main_, "the main window takes input");
}

void TestEndToEndPick::prepare() {
    const char* const values[] = {"18", "52", "86"};
    for (int component = 0; component < 3; ++component) {
        desktop_->click(main_, at(FieldAt(0, component)));
        desktop_->key(QStringLiteral("ctrl+a"));
        desktop_->type(QString::fromLatin1(values[component]));
    }
    QCOMPARE(CopiedTag(*desktop_, main_, programScale_), kBackgroundOnly);
}

void TestEndToEndPick::expectCopied(const QString& expected, const QString& knownFailure) {
    QString tag;
    const bool copied = plix::e2e::WaitUntil(
        [&] { return (tag = CopiedTag(*desktop_, main_, programScale_)) == expected; }, 10000);
    if (!knownFailure.isEmpty())
        QEXPECT_FAIL("", qPrintable(knownFailure), Abort);
    QVERIFY2(copied, qPrintable(tag));
}

void TestEndToEndPick::pressPickOnText() {
    desktop_->click(main_, at(FieldAt(1, 0)));
    desktop_->key(QStringLiteral("ctrl+shift+p"));
}

void TestEndToEndPick::pickedColorArrives_data() {
    QTest::addColumn<double>("programScale");
    QTest::newRow("at the desktop's scale") << 1.0;
    // Where the program reads the screen itself, it must read the device pixel under the point.
    if (!DesktopDriver::FromEnvironment()->can(Capability::PortalPicks))
        QTest::newRow("program at 2x") << 2.0;
}

// The pixel under the point lands in the group of the focused control, its fields, preview
// and the next Copy agreeing.
void TestEndToEndPick::pickedColorArrives() {
    QFETCH(double, programScale);
    start(programScale);
    if (QTest::currentTestFailed())
        return;
    prepare();
    pressPickOnText();
    QVERIFY2(desktop_->pickAt(main_, at(OnLinkLabelBackground())), "a pick gets under way");
    expectCopied(kPickedText, desktop_->whyPicksFail());
}

void TestEndToEndPick::givenUpPickChangesNothing_data() {
    QTest::addColumn<GiveUp>("how");
    QTest::newRow("Escape") << GiveUp::Escape;
    // Where the desktop's portal asks for the point, it is the portal's chooser that gives up,
    // whichever way the person tells it.
    if (!DesktopDriver::FromEnvironment()->can(Capability::PortalPicks))
        QTest::newRow("right button") << GiveUp::RightButton;
}

// Giving up changes nothing, and leaves the program taking input again: the next pick works.
void TestEndToEndPick::givenUpPickChangesNothing() {
    QFETCH(GiveUp, how);
    start(1);
    if (QTest::currentTestFailed())
        return;
    prepare();
    pressPickOnText();
    QVERIFY2(desktop_->giveUpPick(how), "a pick gets under way");
    // On a slow machine the first click after the pointer came back may still find the given-up
    // pick's button on its way; a person clicks again.
    QString given;
    QVERIFY2(
        plix::e2e::WaitUntil(
            [&] { return (given = CopiedTag(*desktop_, main_, programScale_)) == kBackgroundOnly; },
            10000),
        qPrintable(given));
    if (desktop_->can(Capability::PortalPicks)) {
        // The portal tells the program of the given-up pick after its chooser has gone; a key
        // pressed before then finds the pick still under way, and a person presses it again.
        QVERIFY2(plix::e2e::WaitUntil(
                     [&] {
                         pressPickOnText();
                         return desktop_->waitForPickUnderway(2000);
                     },
                     15000),
                 "a second pick gets under way");
    } else {
        pressPickOnText();
    }
    QVERIFY2(desktop_->pickAt(main_, at(OnLinkLabelBackground())), "a second pick gets under way");
    expectCopied(kPickedText, desktop_->whyPicksFail());
}

// Where the program holds the pointer while it picks and another program holds it already, the
// pick does not begin and takes nothing of the keyboard; once the pointer is free, a pick works.
void TestEndToEndPick::noPickWhileAnotherProgramHoldsThePointer() {
    if (!DesktopDriver::FromEnvironment()->can(Capability::PointerGrabs))
        QSKIP("no program holds the pointer on this desktop");
    start(1);
    if (QTest::currentTestFailed())
        return;
    prepare();
    desktop_->click(main_, at(FieldAt(1, 0)));
    QVERIFY2(desktop_->grabPointer(), "another program holds the pointer");
    // The keys after the pick's still reach the field, and Ctrl+C with nothing selected copies
    // the tag.
    desktop_->key(QStringLiteral("ctrl+shift+p ctrl+a"));
    desktop_->type(QStringLiteral("77"));
    desktop_->key(QStringLiteral("ctrl+c"));
    const QString typed = DefaultTagWith(QStringLiteral("bgcolor=#FFFFFF text=#000000"),
                                         QStringLiteral("bgcolor=#123456 text=#4D0000"));
    QVERIFY2(plix::e2e::WaitUntil([&] { return desktop_->clipboardText() == typed; }),
             qPrintable(desktop_->clipboardText()));
    desktop_->ungrabPointer();
    pressPickOnText();
    QVERIFY2(desktop_->pickAt(main_, at(OnLinkLabelBackground())), "a pick gets under way");
    expectCopied(kPickedText);
}

// The main window closed while a pick holds the pointer: the program ends, the picker's window
// not keeping it, and the pointer is free again.
void TestEndToEndPick::mainWindowClosedDuringAPick() {
    if (!DesktopDriver::FromEnvironment()->can(Capability::PointerGrabs))
        QSKIP("no program holds the pointer on this desktop");
    start(1);
    if (QTest::currentTestFailed())
        return;
    pressPickOnText();
    QVERIFY2(desktop_->waitForPickUnderway(), "a pick gets under way");
    desktop_->closeByFrame(main_);
    QVERIFY2(plix::e2e::WaitUntil([&] {
                 const bool free = desktop_->grabPointer();
                 desktop_->ungrabPointer();
                 return free;
             }),
             "the pointer is free again");
    QVERIFY2(desktop_->waitForProgramExit(), "the program ends with its window");
}

// With no portal on the desktop, the key does nothing, and the window goes on as before.
void TestEndToEndPick::noPortalChangesNothing() {
    if (!DesktopDriver::FromEnvironment()->can(Capability::PortalPicks))
        QSKIP("picks on this desktop go through no portal");
    start(1, false);
    if (QTest::currentTestFailed())
        return;
    prepare();
    pressPickOnText();
    desktop_->click(main_, at(FieldAt(2, 0)));
    desktop_->key(QStringLiteral("ctrl+a"));
    desktop_->type(QStringLiteral("200"));
    expectCopied(kBackgroundWithLink);
}

// A person may take their time over a pick: meanwhile the window takes input as ever, the key
// again starts no second pick, and the pick's color arrives when it comes.
void TestEndToEndPick::waitingPickLeavesWindowWorking() {
    if (!DesktopDriver::FromEnvironment()->can(Capability::PortalPicks))
        QSKIP("picks on this desktop go through no portal");
    start(1);
    if (QTest::currentTestFailed())
        return;
    prepare();
    pressPickOnText();
    QVERIFY2(desktop_->waitForPickUnderway(), "a pick gets under way");
    desktop_->click(main_, at(FieldAt(2, 0)));
    desktop_->key(QStringLiteral("ctrl+a"));
    desktop_->type(QStringLiteral("200"));
    expectCopied(kBackgroundWithLink);
    pressPickOnText();
    QVERIFY2(desktop_->pickAt(main_, at(OnLinkLabelBackground())), "the waiting pick is answered");
    expectCopied(kPickedWithLink, desktop_->whyPicksFail());
    // A second request would reach the chooser once the portal's backend, which takes one pick at
    // a time, is done with the first: a short look shows none comes.
    QVERIFY2(!plix::e2e::WaitUntil([&] { return desktop_->picksStarted() > 1; }, 2000),
             "the key pressed during a pick started no second one");
}

QTEST_MAIN(TestEndToEndPick)
#include "tst_e2e_pick.moc"
