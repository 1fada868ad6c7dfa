/*
 * Opens a main window and works its controls for a test. The constructor shows the window and
 * waits until it is active, as typing and pasting go to the control with the focus. Controls are
 * looked up by object name at each call and belong to the window, so the pointers handed out last
 * no longer than the fixture.
 */
#include "form1fixture.h"

#include "toolkit/controls/colors.h"
#include "toolkit/controls/modeltext.h"
#include "toolkit/program.h"

#include <QClipboard>
#include <QKeyEvent>

namespace plix::test {

QColor ColorOf(const Rgb& rgb) {
    return ToQColor(PackColorValue(rgb));
}

void TypeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        // Qt numbers its digit keys by their ASCII codes, so "7" (0x37) becomes Qt::Key_7. Digits
        // of other scripts also pass isDigit, hence the bound of 128; they go out as Key_unknown
        // with the character as text.
        const Qt::Key key =
            c.isDigit() && c.unicode() < 128 ? Qt::Key(c.unicode()) : Qt::Key_unknown;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

Form1Fixture::Form1Fixture()
    : Form1Fixture(ScreenColorPicker::ForThisDesktop()) {}

Form1Fixture::Form1Fixture(std::unique_ptr<ScreenColorPicker> picker)
    : form_(std::make_unique<Form1>(std::move(picker))) {
    form_->show();
    form_->activateWindow();
    if (!QTest::qWaitForWindowActive(form_.get()))
        qWarning("main window did not become active");
}

Form1Fixture::~Form1Fixture() = default;

template <class T> T* Form1Fixture::find(const QString& name) const {
    T* control = form_->findChild<T*>(name);
    // Ends the test program on a wrong name, so callers use the result without a null check.
    if (!control)
        qFatal("no control named %s", qPrintable(name));
    return control;
}

VSlider* Form1Fixture::slider(int group, int component) const {
    return find<VSlider>(ModelText(kGroupControls[group].sliderNames[component]));
}

NumberField* Form1Fixture::field(int group, int component) const {
    return find<NumberField>(ModelText(kGroupControls[group].fieldNames[component]));
}

ColorLabel* Form1Fixture::label(const char* name) const {
    return find<ColorLabel>(QString::fromLatin1(name));
}

PushButton* Form1Fixture::button(const char* name) const {
    return find<PushButton>(QString::fromLatin1(name));
}

QList<ColorLabel*> Form1Fixture::previewLabels() const {
    return {label("txtcolor"), label("txtcolor2"), label("txtcolor3"), label("txtcolor4")};
}

// Selecting first makes the first key replace the old text. An empty text sends no key and leaves
// the field as it was.
void Form1Fixture::typeOver(NumberField* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    TypeText(field, text);
}

void Form1Fixture::pasteOver(NumberField* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QApplication::clipboard()->setText(text);
    QTest::keySequence(field, QKeySequence::Paste);
}

void Form1Fixture::clickCopy() {
    QTest::mouseClick(button("copy"), Qt::LeftButton);
}

QString Form1Fixture::clipboardText() const {
    return QApplication::clipboard()->text();
}

} // namespace plix::test
