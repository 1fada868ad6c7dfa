// The real program on a real desktop, as PLIX_E2E_DESKTOP chooses (X11, sway), driven from
// outside as a person drives it and its clipboard read by other programs: the first window, its
// place and its focus, keys and the tab order, typing into the fields, text pasted from other
// programs, Copy and the clipboard's formats, the preview's lines drawn sharp at the desktop's
// scale, Help and About, Exit with other windows open, and the main window closed by its frame.
#include "desktopdriver.h"
#include "e2etools.h"
#include "layoutplaces.h"
#include "mainwindowsteps.h"
#include "programfacts.h"

#include <QTest>

#include <cmath>

using plix::e2e::CopyButton;
using plix::e2e::DefaultTagWith;
using plix::e2e::DesktopDriver;
using plix::e2e::FieldAt;
using plix::e2e::LayoutWindow;
using plix::e2e::LowerArrow;
using plix::e2e::MiddleOf;
using plix::e2e::PlaceOf;
using plix::e2e::TrackNearBottom;
using plix::e2e::UpperArrow;
using plix::e2e::WaitUntil;

using plix::e2e::kAboutPlace;
using plix::e2e::kAboutTitle;
using plix::e2e::kDefaultTag;
using plix::e2e::kHelpPlace;
using plix::e2e::kHelpTitle;
using plix::e2e::kMainPlace;
using plix::e2e::kMainTitle;

using Capability = DesktopDriver::Capability;

namespace {

const QPoint kHelpButton = MiddleOf(LayoutWindow::Main, "Help");
const QPoint kAboutButton = MiddleOf(LayoutWindow::Main, "about");
const QPoint kExit = MiddleOf(LayoutWindow::Main, "exit");
const QPoint kHelpOk = MiddleOf(LayoutWindow::Help, "Command1");
const QPoint kAboutOk = MiddleOf(LayoutWindow::About, "OK");

const char* const kPreviewLabels[] = {"txtcolor", "txtcolor2", "txtcolor3", "txtcolor4"};
// A preview label's rectangle, and a spot of it that its caption never covers.
QRect PreviewLabel(int index) {
    return PlaceOf(LayoutWindow::Main, kPreviewLabels[index]);
}
QPoint PreviewBackground(int index) {
    return PreviewLabel(index).bottomLeft() + QPoint(4, -3);
}

// A place in logical pixels, on a picture taken in device pixels.
QPoint OnPicture(QPoint at, double scale) {
    return {qRound(at.x() * scale), qRound(at.y() * scale)};
}
QRect OnPicture(QRect rect, double scale) {
    return {OnPicture(rect.topLeft(), scale), OnPicture(rect.bottomRight(), scale)};
}

bool RectHolds(const QImage& image, QRect rect, QColor color) {
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y) == color)
                return true;
    return false;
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

class TestEndToEndScenarios : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { desktop_.reset(); }

    void mainWindowAndFirstFocus();
    void startState();
    void linesDrawnSharp();
    void arrowsAndTrack();
    void previewFollowsEachGroup();
    void tabOrder();
    void keysOnSliders();
    void threeCharacters();
    void tagTexts_data();
    void tagTexts();
    void leadingZerosAndDeletion();
    void emptyFieldKeepsSlider();
    void badInputRefused_data();
    void badInputRefused();
    void pastedColorsLoad_data();
    void pastedColorsLoad();
    void copyGivesPlainText();
    void undoAfterADrag();
    void undoAfterKeys();
    void copyAsCssAndBack();
    void infoWindows_data();
    void infoWindows();
    void okAndFrameClose();
    void exitEndsWithOthersOpen();
    void frameClosedMainLeavesHelpRunning_data();
    void frameClosedMainLeavesHelpRunning();

private:
    void setField(int group, int component, const QString& text);
    QString copiedTag() { return plix::e2e::CopiedTag(*desktop_, main_); }
    qint64 open(QPoint button, const QString& title, int slot) {
        return plix::e2e::OpenFromMain(*desktop_, main_, button, title, slot);
    }
    void backToMain() { plix::e2e::BackToMain(*desktop_, main_); }

    std::unique_ptr<DesktopDriver> desktop_;
    qint64 main_ = 0;
};

void TestEndToEndScenarios::init() {
    desktop_ = DesktopDriver::FromEnvironment();
    QVERIFY2(desktop_->start(), "the desktop starts");
    main_ = desktop_->startProgram();
    QVERIFY2(main_, "the main window takes input");
}

void TestEndToEndScenarios::setField(int group, int component, const QString& text) {
    desktop_->click(main_, FieldAt(group, component));
    desktop_->key(QStringLiteral("ctrl+a"));
    if (text.isEmpty())
        desktop_->key(QStringLiteral("BackSpace"));
    else
        desktop_->type(text);
}

void TestEndToEndScenarios::mainWindowAndFirstFocus() {
    QCOMPARE(desktop_->title(main_), kMainTitle); // exactly, as the desktop shows it
    QCOMPARE(desktop_->clientSize(main_), kMainPlace.size());
    // Where nothing moves it, the window opens where the program puts it.
    if (desktop_->can(Capability::StoredPlaces))
        QCOMPARE(desktop_->placeOnScreen(main_), kMainPlace);
    QCOMPARE(desktop_->windowsTitled(kMainTitle), QList<qint64>{main_});
    QVERIFY(desktop_->waitForFocus(main_));
    // The program's picture fills the client area at the desktop's scale.
    const QImage shot = desktop_->grab(main_);
    QCOMPARE(shot.size(), (QSizeF(kMainPlace.size()) * desktop_->scale()).toSize());
    plix::e2e::KeepForLooking(shot, desktop_->name() + QStringLiteral(" main window"));
    // Up lowers the focused slider by one; nothing has been clicked yet.
    desktop_->key(QStringLiteral("Up"));
    QCOMPARE(copiedTag(), DefaultTagWith("bgcolor=#FFFFFF", "bgcolor=#FEFFFF"));
}

void TestEndToEndScenarios::startState() {
    const double scale = desktop_->scale();
    const QImage shot = desktop_->grab(main_);
    for (int label = 0; label < 4; ++label) {
        QCOMPARE(shot.pixelColor(OnPicture(PreviewBackground(label), scale)), QColor(Qt::white));
        QVERIFY(RectHolds(shot, OnPicture(PreviewLabel(label), scale), Qt::black));
    }
    QCOMPARE(copiedTag(), kDefaultTag);
}

// The preview's black lines at the right and bottom of its box, one logical pixel wide.
void TestEndToEndScenarios::linesDrawnSharp() {
    const double scale = desktop_->scale();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (scale != std::floor(scale))
        QSKIP("This Qt knows no fractional scales: it draws at the next whole scale and the "
              "compositor shrinks the picture");
#endif
    // On a whole device pixel, so that the compositor copies the picture rather than resample it.
    desktop_->moveTo(main_, QPoint(100, 100));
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

void TestEndToEndScenarios::arrowsAndTrack() {
    desktop_->click(main_, LowerArrow(1, 0));
    desktop_->click(main_, LowerArrow(1, 0));
    desktop_->click(main_, UpperArrow(1, 0));
    desktop_->click(main_, TrackNearBottom(2, 2)); // link blue: +20
    desktop_->click(main_, UpperArrow(3, 1));      // visited link green stays at 0
    desktop_->click(main_, LowerArrow(0, 1));      // background green stays at 255
    QCOMPARE(copiedTag(), QStringLiteral("<body bgcolor=#FFFFFF text=#010000 link=#000014 "
                                         "vlink=#000000 alink=#000000></body>"));
}

void TestEndToEndScenarios::previewFollowsEachGroup() {
    const double scale = desktop_->scale();
    // Background to a dark teal, then each other group to its own color.
    setField(0, 0, QStringLiteral("0"));
    setField(0, 1, QStringLiteral("64"));
    setField(0, 2, QStringLiteral("96"));
    const QColor back(0, 64, 96);
    const QPoint backSpot = OnPicture(PreviewBackground(3), scale);
    QVERIFY(WaitUntil([&] { return desktop_->grab(main_).pixelColor(backSpot) == back; }));
    const QColor fores[] = {QColor(255, 255, 0), QColor(0, 255, 0), QColor(255, 0, 255),
                            QColor(255, 128, 0)};
    for (int group = 1; group < 5; ++group) {
        const QColor c = fores[group - 1];
        setField(group, 0, QString::number(c.red()));
        setField(group, 1, QString::number(c.green()));
        setField(group, 2, QString::number(c.blue()));
    }
    QVERIFY(WaitUntil([&] {
        return RectHolds(desktop_->grab(main_), OnPicture(PreviewLabel(3), scale), fores[3]);
    }));
    const QImage shot = desktop_->grab(main_);
    for (int label = 0; label < 4; ++label) {
        const QRect place = OnPicture(PreviewLabel(label), scale);
        QCOMPARE(shot.pixelColor(OnPicture(PreviewBackground(label), scale)), back);
        QVERIFY2(RectHolds(shot, place, fores[label]), "caption in its group's color");
        for (int other = 0; other < 4; ++other)
            if (other != label)
                QVERIFY(!RectHolds(shot, place, fores[other]));
    }
}

void TestEndToEndScenarios::tabOrder() {
    // From hsbRed, three Tabs reach hsbRed2; End takes it to 255.
    desktop_->key(QStringLiteral("Tab Tab Tab End"));
    // Three more: past hsbGreen2 and hsbBlue2 to Copy, which Space presses.
    desktop_->key(QStringLiteral("Tab Tab Tab"));
    desktop_->setClipboardText(QStringLiteral("stale"));
    desktop_->key(QStringLiteral("space"));
    QVERIFY(WaitUntil([&] {
        return desktop_->clipboardText() == DefaultTagWith("text=#000000", "text=#FF0000");
    }));
    // Then Exit, the link, visited link and active link sliders, About, and the text group's
    // fields before the background's.
    desktop_->key(QStringLiteral("Tab Tab End"));                         // hsbRed3
    desktop_->key(QStringLiteral("Tab Tab Tab Tab Tab Tab Tab Tab End")); // hsbblue5
    desktop_->key(QStringLiteral("Tab Tab ctrl+a 7"));     // past About into RedText2
    desktop_->key(QStringLiteral("Tab Tab Tab ctrl+a 9")); // GreenText2, BlueText2, redText1
    QCOMPARE(copiedTag(), QStringLiteral("<body bgcolor=#09FFFF text=#070000 link=#FF0000 "
                                         "vlink=#000000 alink=#0000FF></body>"));
    // Shift+Tab from the first slider wraps round to Help, the last control.
    desktop_->click(main_, UpperArrow(0, 0)); // focus back on hsbRed
    desktop_->key(QStringLiteral("shift+Tab space"));
    QVERIFY(desktop_->waitForWindow(kHelpTitle));
}

void TestEndToEndScenarios::keysOnSliders() {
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

void TestEndToEndScenarios::threeCharacters() {
    setField(4, 0, QStringLiteral("1234"));
    QCOMPARE(copiedTag(), DefaultTagWith("alink=#000000", "alink=#7B0000"));
}

void TestEndToEndScenarios::tagTexts_data() {
    QTest::addColumn<QStringList>("components"); // fifteen, in tag order
    QTest::addColumn<QString>("tag");
    QTest::newRow("mixed colors")
        << QStringList{"0",   "128", "255", "255", "255", "0", "0", "0",
                       "238", "85",  "26",  "139", "10",  "5", "15"}
        << "<body bgcolor=#0080FF text=#FFFF00 link=#0000EE vlink=#551A8B alink=#0A050F></body>";
    QTest::newRow("hex digit edges")
        << QStringList{"15", "16",  "160", "9",  "10", "255", "0",  "1",
                       "2",  "254", "240", "31", "32", "99",  "100"}
        << "<body bgcolor=#0F10A0 text=#090AFF link=#000102 vlink=#FEF01F alink=#206364></body>";
}

void TestEndToEndScenarios::tagTexts() {
    QFETCH(QStringList, components);
    QFETCH(QString, tag);
    for (int i = 0; i < 15; ++i)
        setField(i / 3, i % 3, components[i]);
    QCOMPARE(copiedTag(), tag);
    QCOMPARE(copiedTag(), tag); // twice the same
}

void TestEndToEndScenarios::leadingZerosAndDeletion() {
    setField(2, 0, QStringLiteral("007"));
    QCOMPARE(copiedTag(), DefaultTagWith("link=#000000 v", "link=#070000 v"));
    // Deleting digit by digit walks the slider 25, 2 and leaves it at 2.
    desktop_->click(main_, FieldAt(0, 1));
    desktop_->key(QStringLiteral("End BackSpace BackSpace BackSpace"));
    QCOMPARE(copiedTag(), QStringLiteral("<body bgcolor=#FF02FF text=#000000 link=#070000 "
                                         "vlink=#000000 alink=#000000></body>"));
}

void TestEndToEndScenarios::emptyFieldKeepsSlider() {
    setField(1, 2, QStringLiteral("200"));
    setField(1, 2, QString());
    QCOMPARE(copiedTag(), DefaultTagWith("text=#000000", "text=#0000C8"));
    // Moving the slider fills the field again: a typed digit then replaces the whole value.
    desktop_->click(main_, LowerArrow(1, 2));
    desktop_->click(main_, FieldAt(1, 2));
    desktop_->key(QStringLiteral("End BackSpace"));
    QCOMPARE(copiedTag(), DefaultTagWith("text=#000000", "text=#000014"));
}

void TestEndToEndScenarios::badInputRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("digits"); // what the green of the link color ends as
    QTest::newRow("letter") << "a"
                            << "00";
    QTest::newRow("letter, then a digit") << "x9"
                                          << "09";
    QTest::newRow("minus sign") << "-5"
                                << "05";
    QTest::newRow("blank") << " 7"
                           << "07";
    QTest::newRow("above 255") << "256"
                               << "19"; // 25 is taken, the 6 refused
    QTest::newRow("exponent") << "1e2"
                              << "0C"; // 1, e refused, 12
    QTest::newRow("hex prefix") << "0x1"
                                << "01";
}

void TestEndToEndScenarios::badInputRefused() {
    QFETCH(QString, typed);
    QFETCH(QString, digits);
    setField(2, 1, typed);
    QCOMPARE(copiedTag(), DefaultTagWith("link=#000000 v", "link=#00" + digits + "00 v"));
    QVERIFY(desktop_->programRunning());
}

// Text another program put on the clipboard, pasted with the keys a person uses, or the primary
// selection pasted with the middle button where the desktop keeps one; then Copy gives the tag.
void TestEndToEndScenarios::pastedColorsLoad_data() {
    QTest::addColumn<QString>("control"); // clicked first, where the paste goes
    QTest::addColumn<QString>("keys");    // that paste; none: the middle button
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag");
    QTest::newRow("a page's body tag into a field with Ctrl+V")
        << "GreenText3"
        << "ctrl+v"
        << "<html><head><title>Home</title></head>\n<BODY bgcolor='#336699' Text=\"fc0\" "
           "class=home>\n<p>Hello</p></body></html>"
        << "<body bgcolor=#336699 text=#0F0C00 link=#000000 vlink=#000000 alink=#000000></body>";
    QTest::newRow("a color onto a slider with Shift+Insert")
        << "hsbgreen4"
        << "shift+Insert"
        << "#0a0B0c" << DefaultTagWith("vlink=#000000", "vlink=#0A0B0C");
    QTest::newRow("the selection into a field with the middle button")
        << "BlueText5"
        << ""
        << "  #abc\n"
        << DefaultTagWith("alink=#000000", "alink=#AABBCC");
    QTest::newRow("a bad tag refused") << "RedText2"
                                       << "ctrl+v"
                                       << "<body bgcolor=#FFFFFF text=navy>" << kDefaultTag;
}

void TestEndToEndScenarios::pastedColorsLoad() {
    QFETCH(QString, control);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QString, tag);
    if (keys.isEmpty() && !desktop_->can(Capability::PrimarySelection))
        QSKIP("This desktop keeps no primary selection");
    const QRect place = PlaceOf(LayoutWindow::Main, control.toLatin1().constData());
    if (control.startsWith(u"hsb")) {
        // The upper arrow of a bar at 0 gives it the focus and leaves it at 0.
        desktop_->click(main_, {place.center().x(), place.top() + place.width() / 2});
    } else if (keys.isEmpty()) {
        desktop_->setPrimarySelectionText(text);
        desktop_->click(main_, place.center(), Qt::MiddleButton);
    } else {
        desktop_->click(main_, place.center());
    }
    if (!keys.isEmpty()) {
        desktop_->setClipboardText(text);
        QCOMPARE(desktop_->clipboardText(), text);
        desktop_->key(keys);
    }
    // Copy at once: the program reads the clipboard when it takes the keys, so the clipboard
    // keeps the pasted text until Copy replaces it.
    desktop_->click(main_, CopyButton());
    QString copied;
    QVERIFY(WaitUntil(
        [&] { return !(copied = desktop_->clipboardText()).isEmpty() && copied != text; }));
    QCOMPARE(copied, tag);
}

// Copy replaces whatever the clipboard held, a picture too, with the tag as plain text alone.
// A drag of the text group's red thumb, undone and redone from the keyboard.
void TestEndToEndScenarios::undoAfterADrag() {
    if (!desktop_->can(Capability::PointerDrags))
        QSKIP("this desktop's pointer cannot be dragged from outside");
    const QRect slider = plix::e2e::SliderPlace(1, 0);
    // At 0 the thumb sits right below the upper arrow, a square as wide as the bar.
    const QPoint thumb(slider.center().x(), slider.top() + slider.width() + 4);
    desktop_->perform(
        main_,
        {{.kind = DesktopDriver::Gesture::Kind::Drag, .at = thumb, .to = thumb + QPoint(0, 60)}});
    const QString dragged = copiedTag();
    QVERIFY2(dragged != kDefaultTag && dragged.contains(QStringLiteral("link=#000000")),
             qPrintable(dragged));
    desktop_->key(QStringLiteral("ctrl+z"));
    QCOMPARE(copiedTag(), kDefaultTag);
    desktop_->key(QStringLiteral("ctrl+shift+z"));
    QCOMPARE(copiedTag(), dragged);
}

// A run of keys on one slider and a typed field, each one step, undone and redone.
void TestEndToEndScenarios::undoAfterKeys() {
    desktop_->click(main_, UpperArrow(1, 0)); // the text group's red, at 0: changes nothing
    desktop_->key(QStringLiteral("Down Down Down"));
    setField(2, 1, QStringLiteral("99"));
    const QString typed =
        plix::e2e::DefaultTagWith(QStringLiteral("text=#000000"), QStringLiteral("text=#030000"))
            .replace(QStringLiteral(" link=#000000"), QStringLiteral(" link=#006300"));
    QCOMPARE(copiedTag(), typed);
    desktop_->key(QStringLiteral("ctrl+z"));
    QCOMPARE(copiedTag(), plix::e2e::DefaultTagWith(QStringLiteral("text=#000000"),
                                                    QStringLiteral("text=#030000")));
    desktop_->key(QStringLiteral("ctrl+z"));
    QCOMPARE(copiedTag(), kDefaultTag);
    desktop_->key(QStringLiteral("ctrl+y ctrl+y"));
    QCOMPARE(copiedTag(), typed);
}

// Copy as CSS read by another program, and the style sheet pasted back.
void TestEndToEndScenarios::copyAsCssAndBack() {
    setField(2, 2, QStringLiteral("238"));
    const QString css = QStringLiteral("body { background-color: #FFFFFF; color: #000000; }\n"
                                       "a:link { color: #0000EE; }\n"
                                       "a:visited { color: #000000; }\n"
                                       "a:active { color: #000000; }\n");
    desktop_->setClipboardText(QStringLiteral("stale"));
    desktop_->key(QStringLiteral("ctrl+shift+c"));
    QVERIFY2(WaitUntil([&] { return desktop_->clipboardText() == css; }),
             qPrintable(desktop_->clipboardText()));
    setField(2, 2, QStringLiteral("0"));
    // Copied again in another program, then pasted. On a busy machine the program may learn of
    // the new owner, or get its text, only after the paste key: a person copies and pastes
    // again then.
    const QString restored =
        plix::e2e::DefaultTagWith(QStringLiteral(" link=#000000"), QStringLiteral(" link=#0000EE"));
    QString copied;
    QVERIFY2(WaitUntil(
                 [&] {
                     desktop_->setClipboardText(QStringLiteral("stale"));
                     desktop_->setClipboardText(css);
                     desktop_->click(main_, FieldAt(4, 1));
                     desktop_->key(QStringLiteral("ctrl+v"));
                     return (copied = copiedTag()) == restored;
                 },
                 20000),
             qPrintable(copied));
}

void TestEndToEndScenarios::copyGivesPlainText() {
    desktop_->offerPictureOnClipboard();
    QVERIFY(desktop_->clipboardTypes().contains(QStringLiteral("image/png")));
    desktop_->click(main_, CopyButton());
    QVERIFY(WaitUntil([&] { return desktop_->clipboardText() == kDefaultTag; }));
    QCOMPARE(desktop_->clipboardText().size(), 83);
    const QStringList types = desktop_->clipboardTypes();
    QVERIFY(!types.isEmpty());
    // X11's selection protocol names its own targets beside the formats.
    const QStringList protocol = {QStringLiteral("TARGETS"), QStringLiteral("MULTIPLE"),
                                  QStringLiteral("TIMESTAMP"), QStringLiteral("SAVE_TARGETS")};
    for (const QString& type : types)
        QVERIFY2(type.startsWith(QLatin1String("text/plain")) || type == u"UTF8_STRING" ||
                     type == u"STRING" || type == u"TEXT" || type == u"COMPOUND_TEXT" ||
                     protocol.contains(type),
                 qPrintable(types.join(u", ")));
}

void TestEndToEndScenarios::infoWindows_data() {
    QTest::addColumn<QPoint>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::newRow("Help") << kHelpButton << kHelpTitle << kHelpPlace.size();
    QTest::newRow("About") << kAboutButton << kAboutTitle << kAboutPlace.size();
}

// Each opens with its exact title and size and takes the focus; a second click brings the open
// one back to the front, and opens no other.
void TestEndToEndScenarios::infoWindows() {
    QFETCH(QPoint, button);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QVERIFY(desktop_->windowsTitled(title).isEmpty()); // not there before it is asked for
    const qint64 first = open(button, title, 0);
    QVERIFY(first);
    QCOMPARE(desktop_->title(first), title);
    QCOMPARE(desktop_->clientSize(first), size);
    QVERIFY(desktop_->waitForFocus(first));
    QVERIFY(desktop_->waitForPainted(first));
    plix::e2e::KeepForLooking(desktop_->grab(first), desktop_->name() + u' ' + title);
    // Twice more, each time from the main window.
    for (int again = 0; again < 2; ++again) {
        backToMain();
        desktop_->click(main_, button);
        QVERIFY(desktop_->waitForFocus(first));
        QCOMPARE(desktop_->windowsTitled(title), QList<qint64>{first});
    }
    // Once it is painted again in front, it still has the focus.
    QVERIFY(desktop_->waitForPainted(first));
    QVERIFY(desktop_->waitForFocus(first, 0));
}

// Each OK closes only its own window, and so does the frame's close; both open again as new
// windows.
void TestEndToEndScenarios::okAndFrameClose() {
    const qint64 help = open(kHelpButton, kHelpTitle, 0);
    const qint64 about = open(kAboutButton, kAboutTitle, 1);
    QVERIFY(help && about);
    QVERIFY(desktop_->waitForPainted(about));
    desktop_->click(about, kAboutOk);
    QVERIFY(WaitUntil([&] { return desktop_->windowsTitled(kAboutTitle).isEmpty(); }));
    QCOMPARE(desktop_->windowsTitled(kHelpTitle), QList<qint64>{help});
    const qint64 about2 = open(kAboutButton, kAboutTitle, 1);
    QVERIFY(about2);
    // On X11, About now covers Help's OK button; the user brings Help to the front first, and
    // again while About, which the program is still showing on a busy machine, covers it.
    desktop_->focus(help);
    QVERIFY(WaitUntil([&] {
        if (desktop_->isAbove(help, about2))
            return true;
        desktop_->focus(help);
        return false;
    }));
    QVERIFY(desktop_->waitForPainted(help));
    desktop_->click(help, kHelpOk);
    QVERIFY(WaitUntil([&] { return desktop_->windowsTitled(kHelpTitle).isEmpty(); }));
    QCOMPARE(desktop_->windowsTitled(kAboutTitle), QList<qint64>{about2});
    desktop_->closeByFrame(about2);
    QVERIFY(WaitUntil([&] { return desktop_->windowsTitled(kAboutTitle).isEmpty(); }));
    QCOMPARE(desktop_->windowsTitled(kMainTitle), QList<qint64>{main_});
    QVERIFY(desktop_->programRunning());
    backToMain();
    QVERIFY(open(kHelpButton, kHelpTitle, 0));
    desktop_->focus(main_);
    QVERIFY(open(kAboutButton, kAboutTitle, 1));
}

void TestEndToEndScenarios::exitEndsWithOthersOpen() {
    QVERIFY(open(kHelpButton, kHelpTitle, 0));
    QVERIFY(open(kAboutButton, kAboutTitle, 1));
    desktop_->focus(main_);
    desktop_->click(main_, kExit);
    QVERIFY(desktop_->waitForProgramExit());
    QCOMPARE(desktop_->program().exitStatus(), QProcess::NormalExit);
    QCOMPARE(desktop_->program().exitCode(), 0);
    for (const QString& title : {kMainTitle, kHelpTitle, kAboutTitle})
        QVERIFY(WaitUntil([&] { return desktop_->windowsTitled(title).isEmpty(); }));
}

void TestEndToEndScenarios::frameClosedMainLeavesHelpRunning_data() {
    QTest::addColumn<bool>("byOk"); // Help then closed with its OK, or else by its frame
    QTest::newRow("Help then closed by its frame") << false;
    QTest::newRow("Help then closed with OK") << true;
}

void TestEndToEndScenarios::frameClosedMainLeavesHelpRunning() {
    QFETCH(bool, byOk);
    const qint64 help = open(kHelpButton, kHelpTitle, 0);
    QVERIFY(help);
    desktop_->closeByFrame(main_);
    QVERIFY(WaitUntil([&] { return desktop_->windowsTitled(kMainTitle).isEmpty(); }));
    QCOMPARE(desktop_->windowsTitled(kHelpTitle), QList<qint64>{help});
    QVERIFY(desktop_->programRunning());
    if (byOk) {
        desktop_->focus(help);
        desktop_->click(help, kHelpOk);
    } else {
        desktop_->closeByFrame(help);
    }
    QVERIFY(desktop_->waitForProgramExit());
    QCOMPARE(desktop_->program().exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestEndToEndScenarios)
#include "tst_e2e_scenarios.moc"
