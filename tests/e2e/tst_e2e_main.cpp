// The real program in a real X server with no window manager, driven with the mouse and
// keyboard from outside and its clipboard read by another program: what only X11 shows. The
// scenarios both desktops share are in tst_e2e_scenarios.
#include "desktop.h"
#include "layoutplaces.h"
#include "pastescenarios.h"
#include "programtexts.h"

#include <QTest>

using plix::e2e::Desktop;
using plix::e2e::WaitUntil;

using plix::e2e::kMainTitle;

namespace {

// Places in the window's client area, in pixels at 96 dpi, from the window's layout.
using plix::e2e::LayoutWindow;
using plix::e2e::MiddleOf;
using plix::e2e::PlaceOf;

const QPoint kCopy = MiddleOf(LayoutWindow::Main, "copy");

} // namespace

class TestEndToEndMain : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowAtItsPlace();
    void pastedColorsLoad_data();
    void pastedColorsLoad();

private:
    std::unique_ptr<Desktop> desktop_;
    quint64 window_ = 0;
};

void TestEndToEndMain::init() {
    desktop_ = std::make_unique<Desktop>();
    desktop_->startProgram();
    window_ = desktop_->waitForWindow(kMainTitle);
    QVERIFY2(window_, "the main window appears");
    QVERIFY2(desktop_->waitForPainted(window_), "the main window is painted");
    desktop_->focus(window_);
}

void TestEndToEndMain::cleanup() {
    desktop_.reset();
}

// With no window manager, the window opens where the program puts it.
void TestEndToEndMain::windowAtItsPlace() {
    QCOMPARE(desktop_->geometry(window_), QRect(111, 155, 601, 274));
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
