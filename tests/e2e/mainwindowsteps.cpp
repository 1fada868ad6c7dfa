/*
 * Turns the layout's places into points to click, and builds the steps that several tests share
 * from those points and a DesktopDriver. The indices go straight into kGroupControls unchecked, so
 * group and component must be in range.
 */
#include "mainwindowsteps.h"

#include "desktopdriver.h"
#include "e2etools.h"
#include "layoutplaces.h"
#include "main_window/groupcontrols.h"

#include <QTest>

namespace plix::e2e {

QPoint FieldAt(int group, int component) {
    return MiddleOf(LayoutWindow::Main, plix::kGroupControls[group].fieldNames[component].data());
}

QRect SliderPlace(int group, int component) {
    return PlaceOf(LayoutWindow::Main, plix::kGroupControls[group].sliderNames[component].data());
}

// Half the slider's width down from its top is the middle of the square arrow: a slider at y 20,
// 16 wide, is clicked at y 28.
QPoint UpperArrow(int group, int component) {
    const QRect slider = SliderPlace(group, component);
    return {slider.center().x(), slider.top() + slider.width() / 2};
}

QPoint LowerArrow(int group, int component) {
    const QRect slider = SliderPlace(group, component);
    return {slider.center().x(), slider.bottom() - slider.width() / 2};
}

// One width up from the bottom clears the arrow, and 10 more pixels land on the track: with bottom
// 119 and width 16, y is 93.
QPoint TrackNearBottom(int group, int component) {
    const QRect slider = SliderPlace(group, component);
    return {slider.center().x(), slider.bottom() - slider.width() - 10};
}

QPoint CopyButton() {
    return MiddleOf(LayoutWindow::Main, "copy");
}

QString CopiedTag(DesktopDriver& desktop, qint64 main, double programScale) {
    desktop.setClipboardText(QStringLiteral("stale"));
    desktop.click(main, CopyButton() * programScale);
    QString text;
    // The last text read is kept, so a timeout reports what the clipboard held then.
    if (!WaitUntil([&] { return !(text = desktop.clipboardText()).isEmpty() && text != u"stale"; }))
        return QStringLiteral("(the clipboard still holds \"%1\")").arg(text);
    return text;
}

qint64 OpenFromMain(DesktopDriver& desktop, qint64 main, QPoint button, const QString& title,
                    int slot) {
    desktop.click(main, button);
    const qint64 opened = desktop.waitForWindow(title);
    if (opened)
        desktop.setAside(opened, slot);
    return opened;
}

void BackToMain(DesktopDriver& desktop, qint64 main) {
    // Taken before the focus and the click, since a later picture could already hold the focus
    // mark and the wait below would then see no change. For the same reason the mark must not be
    // showing on that slider when this is called.
    const QImage before = desktop.grab(main);
    desktop.focus(main);
    desktop.click(main, UpperArrow(1, 0));
    QVERIFY(desktop.waitForFocus(main));
    QVERIFY2(!WaitForSettledPicture([&] { return desktop.grab(main); },
                                    [&](const QImage& shot) { return shot != before; }, 10000)
                  .isNull(),
             "the main window shows it has the focus");
}

} // namespace plix::e2e
