// The real program on a desktop that, like GNOME's compositor, leaves title bars to its clients
// (a headless weston, as PLIX_E2E_DESKTOP chooses): Qt draws its own, and each window's title
// must show there as it is, markup-like "<body>" included. Such a desktop need take no input
// from outside; the buttons that open Help and About are pressed through the accessibility bus,
// and the titles are read off pictures of the whole output. That the windows draw the same
// pixels there with every installed face is tst_e2e_wayland's business.
#include "accessibilitybus.h"
#include "desktopdriver.h"
#include "e2etools.h"
#include "layoutplaces.h"
#include "programfacts.h"
#include "qttitlebar.h"

#include <QFontMetrics>
#include <QTest>

#include <cmath>

using plix::e2e::AccessibilityBus;
using plix::e2e::DesktopDriver;
using plix::e2e::LayoutWindow;
using plix::e2e::QtTitleBar;

using plix::e2e::kAboutPlace;
using plix::e2e::kAboutTitle;
using plix::e2e::kApplicationName;
using plix::e2e::kHelpPlace;
using plix::e2e::kHelpTitle;
using plix::e2e::kMainPlace;
using plix::e2e::kMainTitle;

namespace {

bool Differs(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) >
           120;
}

// The width in logical pixels of the ink in a window's title bar between its icon and its
// buttons; the window's frame is given in device pixels.
int TitleInkWidth(const QImage& shot, QRect frame, int scale) {
    const int left = frame.left() + QtTitleBar::kIconEnd * scale;
    const int right = frame.right() - QtTitleBar::kButtonsWidth * scale;
    const QColor bar = shot.pixelColor(left, frame.top() + 2 * scale);
    int first = -1, last = -1;
    for (int x = left; x <= right; ++x)
        for (int y = frame.top() + 2 * scale; y < frame.top() + (QtTitleBar::kHeight - 2) * scale;
             ++y)
            if (Differs(shot.pixelColor(x, y), bar)) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return first < 0 ? 0 : (last - first + 1) / scale;
}

} // namespace

class TestEndToEndTitleBars : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(bus_.connect()); }
    void init();
    void cleanup();
    void titlesInQtsOwnTitleBar_data();
    void titlesInQtsOwnTitleBar();

private:
    // Waits until two screenshots in a row agree, and gives the last.
    QImage settledScreenshot() const;

    // The desktop's scale: weston's output takes whole ones only.
    int scale() const { return int(std::lround(desktop_->scale())); }

    std::unique_ptr<DesktopDriver> desktop_;
    AccessibilityBus bus_;
    QImage bare_; // the desktop before the program's first window
};

void TestEndToEndTitleBars::init() {
    desktop_ = DesktopDriver::FromEnvironment();
    if (!desktop_->can(DesktopDriver::Capability::ClientTitleBars))
        QSKIP("This desktop draws the title bars itself");
    QVERIFY2(desktop_->start(), "the compositor starts");
    bare_ = settledScreenshot();
    QVERIFY(!bare_.isNull());
}

void TestEndToEndTitleBars::cleanup() {
    desktop_.reset();
}

QImage TestEndToEndTitleBars::settledScreenshot() const {
    return plix::e2e::WaitForSettledPicture([&] { return desktop_->grabScreen(); },
                                            [](const QImage&) { return true; }, 10000);
}

void TestEndToEndTitleBars::titlesInQtsOwnTitleBar_data() {
    QTest::addColumn<QString>("button"); // the main window's button that opens it, if any
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QStringList>("arguments"); // the program's
    QTest::newRow("main window") << QString() << kMainTitle << kMainPlace.size() << QStringList();
    QTest::newRow("Help") << QStringLiteral("Help") << kHelpTitle << kHelpPlace.size()
                          << QStringList();
    QTest::newRow("About") << QStringLiteral("about") << kAboutTitle << kAboutPlace.size()
                           << QStringList();
    // Qt's own option names the first window, markup-like text and all.
    const QString named = QStringLiteral("Site <colors>");
    QTest::newRow("main window named by -qwindowtitle")
        << QString() << named << kMainPlace.size()
        << QStringList{QStringLiteral("-qwindowtitle"), named};
}

void TestEndToEndTitleBars::titlesInQtsOwnTitleBar() {
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QSize, client);
    QFETCH(QStringList, arguments);
    QProcessEnvironment environment;
    AccessibilityBus::SwitchOnIn(environment);
    // Pictures of the window as it first shows, before anyone has touched it.
    desktop_->launchProgram(environment, {.arguments = arguments});
    const int scale = this->scale();
    const QString application = kApplicationName;
    const auto copy =
        bus_.waitForObject(application, plix::e2e::AccessibleNameOf(LayoutWindow::Main, "copy"));
    QVERIFY2(copy, "the main window is on the accessibility bus");
    const QSize framed = QtTitleBar::Framed(client) * scale;
    QImage shot = settledScreenshot();
    QVERIFY(!shot.isNull());
    // Alone on the screen, the main window is all that differs from the bare desktop.
    QImage before = bare_;
    if (!button.isEmpty()) {
        // The main window as it stands before the button is pressed.
        before = shot;
        const auto opener = bus_.waitForObject(
            application, plix::e2e::AccessibleNameOf(LayoutWindow::Main, button.toLatin1()));
        QVERIFY(opener);
        QVERIFY(bus_.doAction(*opener));
    }
    // Weston leaves the windows inactive, as no seat has their focus; once the pressed button
    // has come up again and the new window is painted, only the new window differs. A busy
    // machine may show the button still down, or the window half drawn, for a while.
    QRect frame;
    shot = plix::e2e::WaitForSettledPicture([&] { return desktop_->grabScreen(); },
                                            [&](const QImage& picture) {
                                                frame = plix::e2e::ChangedArea(before, picture);
                                                return frame.size() == framed;
                                            },
                                            10000);
    if (shot.isNull())
        plix::e2e::KeepForLooking(
            desktop_->grabScreen(),
            QStringLiteral("%1 %2, unsettled")
                .arg(desktop_->name(), QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY2(
        !shot.isNull(),
        qPrintable(
            QStringLiteral("the window's frame is %1x%2").arg(frame.width()).arg(frame.height())));
    QFont font(QStringLiteral("Arial")); // the program's font, at the title bar's size
    font.setPixelSize(14);
    const int expected = QFontMetrics(font).tightBoundingRect(title).width();
    const int ink = TitleInkWidth(shot, frame, scale);
    plix::e2e::KeepForLooking(shot.copy(frame),
                              QStringLiteral("%1 %2").arg(
                                  desktop_->name(), QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY2(std::abs(ink - expected) <= 3,
             qPrintable(QStringLiteral("the title's ink is %1 pixels wide; \"%2\" takes %3")
                            .arg(ink)
                            .arg(title)
                            .arg(expected)));
}

QTEST_MAIN(TestEndToEndTitleBars)
#include "tst_e2e_titlebars.moc"
