// The real program in a real X server, driven with the mouse and keyboard from outside and its
// clipboard read by another program.
#include "colorgroup.h"
#include "desktop.h"
#include "layoutplaces.h"
#include "pastescenarios.h"

#include <QTest>

using plix::e2e::Desktop;
using plix::e2e::WaitUntil;

namespace {

const QString kTitle = QStringLiteral("Plix <body>");
const QString kDefaultTag = QStringLiteral(
    "<body bgcolor=#FFFFFF text=#000000 link=#000000 vlink=#000000 alink=#000000></body>");

// The default tag with one attribute's text replaced.
QString DefaultWith(const QString& from, const QString& to) {
    return QString(kDefaultTag).replace(from, to);
}

// Places in the window's client area, in pixels at 96 dpi, from the window's layout.
using plix::e2e::LayoutWindow;
using plix::e2e::MiddleOf;
using plix::e2e::PlaceOf;

QPoint FieldAt(int group, int component) {
    return MiddleOf(LayoutWindow::Main, plix::kColorGroups[group].fieldNames[component].data());
}
QRect SliderPlace(int group, int component) {
    return PlaceOf(LayoutWindow::Main, plix::kColorGroups[group].sliderNames[component].data());
}
// The arrow buttons are squares at the slider's ends.
QPoint UpperArrow(int group, int component) {
    const QRect slider = SliderPlace(group, component);
    return {slider.center().x(), slider.top() + slider.width() / 2};
}
QPoint LowerArrow(int group, int component) {
    const QRect slider = SliderPlace(group, component);
    return {slider.center().x(), slider.bottom() - slider.width() / 2};
}
// The track just above the lower arrow, below the thumb wherever a default value puts it.
QPoint TrackNearBottom(int group, int component) {
    const QRect slider = SliderPlace(group, component);
    return {slider.center().x(), slider.bottom() - slider.width() - 10};
}
const QPoint kCopy = MiddleOf(LayoutWindow::Main, "copy");
const QPoint kHelp = MiddleOf(LayoutWindow::Main, "Help");
const QPoint kAbout = MiddleOf(LayoutWindow::Main, "about");
const QPoint kExit = MiddleOf(LayoutWindow::Main, "exit");

const char* const kPreviewLabels[] = {"txtcolor", "txtcolor2", "txtcolor3", "txtcolor4"};
// A preview label's rectangle, and a spot of it that its caption never covers.
QRect PreviewLabel(int index) {
    return PlaceOf(LayoutWindow::Main, kPreviewLabels[index]);
}
QPoint PreviewBackground(int index) {
    return PreviewLabel(index).bottomLeft() + QPoint(4, -3);
}

bool RectHolds(const QImage& image, QRect rect, QColor color) {
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y) == color)
                return true;
    return false;
}

} // namespace

class TestEndToEndMain : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowAtItsPlace();
    void startState();
    void focusStartsOnBackgroundRed();
    void arrowsAndTrack();
    void tabOrder();
    void threeCharacters();
    void tagTexts_data();
    void tagTexts();
    void leadingZerosAndDeletion();
    void emptyFieldKeepsSlider();
    void previewFollowsEachGroup();
    void badInputRefused_data();
    void badInputRefused();
    void pictureReplaced();
    void pastedColorsLoad_data();
    void pastedColorsLoad();
    void exitClosesEverything();
    void frameCloseLeavesHelpRunning();

private:
    void setField(int group, int component, const QString& text);
    QString copiedTag();

    std::unique_ptr<Desktop> desktop_;
    quint64 window_ = 0;
};

void TestEndToEndMain::init() {
    desktop_ = std::make_unique<Desktop>();
    desktop_->startProgram();
    window_ = desktop_->waitForWindow(kTitle);
    QVERIFY2(window_, "the main window appears");
    QVERIFY2(desktop_->waitForPainted(window_), "the main window is painted");
    desktop_->focus(window_);
}

void TestEndToEndMain::cleanup() {
    desktop_.reset();
}

void TestEndToEndMain::setField(int group, int component, const QString& text) {
    desktop_->click(window_, FieldAt(group, component));
    desktop_->key(QStringLiteral("ctrl+a"));
    if (text.isEmpty())
        desktop_->key(QStringLiteral("BackSpace"));
    else
        desktop_->type(text);
}

// Clicks Copy to Clipboard and reads what another program then gets from the clipboard. While the
// program takes the clipboard over, a reader briefly finds it empty.
QString TestEndToEndMain::copiedTag() {
    // Something else first, so the copy is seen to replace it.
    desktop_->setClipboardText(QStringLiteral("stale"));
    desktop_->click(window_, kCopy);
    QString text;
    plix::e2e::WaitUntil(
        [&] { return !(text = desktop_->clipboardText()).isEmpty() && text != u"stale"; });
    return text;
}

void TestEndToEndMain::windowAtItsPlace() {
    QCOMPARE(desktop_->geometry(window_), QRect(111, 155, 601, 274));
    QCOMPARE(desktop_->title(window_), kTitle);
    QCOMPARE(desktop_->findWindows(kTitle).size(), 1);
}

void TestEndToEndMain::startState() {
    const QImage shot = desktop_->grab(window_);
    for (int label = 0; label < 4; ++label) {
        QCOMPARE(shot.pixelColor(PreviewBackground(label)), QColor(Qt::white));
        QVERIFY(RectHolds(shot, PreviewLabel(label), Qt::black));
    }
    QCOMPARE(copiedTag(), kDefaultTag);
}

void TestEndToEndMain::focusStartsOnBackgroundRed() {
    // Up lowers the focused slider by one; nothing has been clicked yet.
    desktop_->key(QStringLiteral("Up"));
    QCOMPARE(copiedTag(), DefaultWith("bgcolor=#FFFFFF", "bgcolor=#FEFFFF"));
}

void TestEndToEndMain::arrowsAndTrack() {
    desktop_->click(window_, LowerArrow(1, 0));
    desktop_->click(window_, LowerArrow(1, 0));
    desktop_->click(window_, UpperArrow(1, 0));
    desktop_->click(window_, TrackNearBottom(2, 2)); // link blue: +20
    desktop_->click(window_, UpperArrow(3, 1));      // visited link green stays at 0
    desktop_->click(window_, LowerArrow(0, 1));      // background green stays at 255
    QCOMPARE(copiedTag(), QStringLiteral("<body bgcolor=#FFFFFF text=#010000 link=#000014 "
                                         "vlink=#000000 alink=#000000></body>"));
}

void TestEndToEndMain::tabOrder() {
    // From hsbRed, three Tabs reach hsbRed2; End takes it to 255.
    desktop_->key(QStringLiteral("Tab Tab Tab End"));
    // Three more: past hsbGreen2 and hsbBlue2 to Copy, which Space presses.
    desktop_->key(QStringLiteral("Tab Tab Tab"));
    desktop_->setClipboardText(QStringLiteral("stale"));
    desktop_->key(QStringLiteral("space"));
    QVERIFY(QTest::qWaitFor(
        [&] { return desktop_->clipboardText() == DefaultWith("text=#000000", "text=#FF0000"); }));
    QCOMPARE(desktop_->clipboardText(), DefaultWith("text=#000000", "text=#FF0000"));
    // Then Exit, the link, visited link and active link sliders, About, and the text group's
    // fields before the background's.
    desktop_->key(QStringLiteral("Tab Tab End"));                         // hsbRed3
    desktop_->key(QStringLiteral("Tab Tab Tab Tab Tab Tab Tab Tab End")); // hsbblue5
    desktop_->key(QStringLiteral("Tab Tab ctrl+a 7"));     // past About into RedText2
    desktop_->key(QStringLiteral("Tab Tab Tab ctrl+a 9")); // GreenText2, BlueText2, redText1
    QCOMPARE(copiedTag(), QStringLiteral("<body bgcolor=#09FFFF text=#070000 link=#FF0000 "
                                         "vlink=#000000 alink=#0000FF></body>"));
    // Shift+Tab from the first slider wraps round to Help, the last control.
    desktop_->click(window_, UpperArrow(0, 0)); // focus back on hsbRed
    desktop_->key(QStringLiteral("shift+Tab space"));
    QVERIFY(desktop_->waitForWindow(QStringLiteral("Help")));
}

void TestEndToEndMain::threeCharacters() {
    setField(4, 0, QStringLiteral("1234"));
    QCOMPARE(copiedTag(), DefaultWith("alink=#000000", "alink=#7B0000"));
}

void TestEndToEndMain::tagTexts_data() {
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

void TestEndToEndMain::tagTexts() {
    QFETCH(QStringList, components);
    QFETCH(QString, tag);
    for (int i = 0; i < 15; ++i)
        setField(i / 3, i % 3, components[i]);
    QCOMPARE(copiedTag(), tag);
    QCOMPARE(copiedTag(), tag); // twice the same
}

void TestEndToEndMain::leadingZerosAndDeletion() {
    setField(2, 0, QStringLiteral("007"));
    QCOMPARE(copiedTag(), DefaultWith("link=#000000 v", "link=#070000 v"));
    // Deleting digit by digit walks the slider 25, 2 and leaves it at 2.
    desktop_->click(window_, FieldAt(0, 1));
    desktop_->key(QStringLiteral("End BackSpace BackSpace BackSpace"));
    QCOMPARE(copiedTag(), QStringLiteral("<body bgcolor=#FF02FF text=#000000 link=#070000 "
                                         "vlink=#000000 alink=#000000></body>"));
}

void TestEndToEndMain::emptyFieldKeepsSlider() {
    setField(1, 2, QStringLiteral("200"));
    setField(1, 2, QString());
    QCOMPARE(copiedTag(), DefaultWith("text=#000000", "text=#0000C8"));
    // Moving the slider fills the field again: a typed digit then replaces the whole value.
    desktop_->click(window_, LowerArrow(1, 2));
    desktop_->click(window_, FieldAt(1, 2));
    desktop_->key(QStringLiteral("End BackSpace"));
    QCOMPARE(copiedTag(), DefaultWith("text=#000000", "text=#000014"));
}

void TestEndToEndMain::previewFollowsEachGroup() {
    // Background to a dark teal, then each other group to its own color.
    setField(0, 0, QStringLiteral("0"));
    setField(0, 1, QStringLiteral("64"));
    setField(0, 2, QStringLiteral("96"));
    const QColor back(0, 64, 96);
    QVERIFY(
        QTest::qWaitFor([&] { return desktop_->pixel(window_, PreviewBackground(3)) == back; }));
    QCOMPARE(desktop_->pixel(window_, PreviewBackground(3)), back);
    const QColor fores[] = {QColor(255, 255, 0), QColor(0, 255, 0), QColor(255, 0, 255),
                            QColor(255, 128, 0)};
    for (int group = 1; group < 5; ++group) {
        const QColor c = fores[group - 1];
        setField(group, 0, QString::number(c.red()));
        setField(group, 1, QString::number(c.green()));
        setField(group, 2, QString::number(c.blue()));
    }
    QVERIFY(QTest::qWaitFor(
        [&] { return RectHolds(desktop_->grab(window_), PreviewLabel(3), fores[3]); }));
    const QImage shot = desktop_->grab(window_);
    for (int label = 0; label < 4; ++label) {
        QCOMPARE(shot.pixelColor(PreviewBackground(label)), back);
        QVERIFY2(RectHolds(shot, PreviewLabel(label), fores[label]),
                 "caption in its group's color");
        for (int other = 0; other < 4; ++other)
            if (other != label)
                QVERIFY(!RectHolds(shot, PreviewLabel(label), fores[other]));
    }
}

void TestEndToEndMain::badInputRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("digits"); // what the green of the link color ends as
    QTest::newRow("letter") << "a"
                            << "00";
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

void TestEndToEndMain::badInputRefused() {
    QFETCH(QString, typed);
    QFETCH(QString, digits);
    setField(2, 1, typed);
    QCOMPARE(copiedTag(), DefaultWith("link=#000000 v", "link=#00" + digits + "00 v"));
    QVERIFY(desktop_->programRunning());
}

void TestEndToEndMain::pictureReplaced() {
    desktop_->offerPictureOnClipboard();
    QVERIFY(desktop_->clipboardTargets().contains(QStringLiteral("image/png")));
    desktop_->click(window_, kCopy);
    QVERIFY(QTest::qWaitFor([&] { return desktop_->clipboardText() == kDefaultTag; }));
    QCOMPARE(desktop_->clipboardText(), kDefaultTag);
    const QStringList targets = desktop_->clipboardTargets();
    QVERIFY2(!targets.contains(QStringLiteral("image/png")), qPrintable(targets.join(' ')));
    QVERIFY(!targets.filter(QStringLiteral("image/")).size());
}

void TestEndToEndMain::pastedColorsLoad_data() {
    plix::e2e::AddPastedColorRows(true);
}

void TestEndToEndMain::pastedColorsLoad() {
    QFETCH(QString, control);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QString, tag);
    const QRect place = PlaceOf(LayoutWindow::Main, control.toLatin1().constData());
    if (control.startsWith(u"hsb")) {
        // The upper arrow of a bar at 0 gives it the focus and leaves it at 0.
        desktop_->click(window_, {place.center().x(), place.top() + place.width() / 2});
    } else if (keys.isEmpty()) {
        desktop_->setPrimarySelectionText(text);
        desktop_->click(window_, place.center(), 2);
    } else {
        desktop_->click(window_, place.center());
    }
    if (!keys.isEmpty()) {
        desktop_->setClipboardText(text);
        QCOMPARE(desktop_->clipboardText(), text);
        desktop_->key(keys);
    }
    // Copy at once: the program reads the clipboard when it takes the keys, so the clipboard
    // keeps the pasted text until Copy replaces it.
    desktop_->click(window_, kCopy);
    QString copied;
    QVERIFY(WaitUntil(
        [&] { return !(copied = desktop_->clipboardText()).isEmpty() && copied != text; }));
    QCOMPARE(copied, tag);
}

void TestEndToEndMain::exitClosesEverything() {
    desktop_->click(window_, kHelp);
    desktop_->click(window_, kAbout);
    QVERIFY(desktop_->waitForWindow(QStringLiteral("Help")));
    QVERIFY(desktop_->waitForWindow(QStringLiteral("About Plix <body>")));
    desktop_->click(window_, kExit);
    QVERIFY(desktop_->waitForProgramExit());
    QCOMPARE(desktop_->program().exitStatus(), QProcess::NormalExit);
    QCOMPARE(desktop_->program().exitCode(), 0);
}

void TestEndToEndMain::frameCloseLeavesHelpRunning() {
    desktop_->click(window_, kHelp);
    const quint64 help = desktop_->waitForWindow(QStringLiteral("Help"));
    QVERIFY(help);
    desktop_->closeByFrame(window_);
    QVERIFY(QTest::qWaitFor([&] { return !desktop_->findWindow(kTitle); }));
    QVERIFY(desktop_->findWindow(QStringLiteral("Help")));
    QVERIFY(desktop_->programRunning());
    desktop_->closeByFrame(help);
    QVERIFY(desktop_->waitForProgramExit());
    QCOMPARE(desktop_->program().exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestEndToEndMain)
#include "tst_e2e_main.moc"
