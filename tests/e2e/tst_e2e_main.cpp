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
    void arrowsAndTrack();
    void previewFollowsEachGroup();
    void pastedColorsLoad_data();
    void pastedColorsLoad();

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

// With no window manager, the window opens where the program puts it.
void TestEndToEndMain::windowAtItsPlace() {
    QCOMPARE(desktop_->geometry(window_), QRect(111, 155, 601, 274));
}

void TestEndToEndMain::startState() {
    const QImage shot = desktop_->grab(window_);
    for (int label = 0; label < 4; ++label) {
        QCOMPARE(shot.pixelColor(PreviewBackground(label)), QColor(Qt::white));
        QVERIFY(RectHolds(shot, PreviewLabel(label), Qt::black));
    }
    QCOMPARE(copiedTag(), kDefaultTag);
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

QTEST_GUILESS_MAIN(TestEndToEndMain)
#include "tst_e2e_main.moc"
