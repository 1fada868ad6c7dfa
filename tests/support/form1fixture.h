#pragma once

#include "main_window/form1.h"
#include "main_window/groupcontrols.h"
#include "model/colorgroup.h"
#include "toolkit/controls/colorlabel.h"
#include "toolkit/controls/numberfield.h"
#include "toolkit/controls/pushbutton.h"
#include "toolkit/controls/vslider.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace plix::test {

// One main window, shown and active, with its controls found by name as a person finds them by
// looking.
class Form1Fixture {
public:
    Form1Fixture();
    // The window with a picker of the test's own in place of the desktop's.
    explicit Form1Fixture(std::unique_ptr<ScreenColorPicker> picker);
    ~Form1Fixture();

    Form1& form() { return *form_; }
    VSlider* slider(int group, int component) const;
    NumberField* field(int group, int component) const;
    ColorLabel* label(const char* name) const;
    PushButton* button(const char* name) const;
    // The four preview labels, txtcolor to txtcolor4.
    QList<ColorLabel*> previewLabels() const;

    // Selects the field's whole text and types over it, one key at a time.
    void typeOver(NumberField* field, const QString& text);
    void pasteOver(NumberField* field, const QString& text);
    void clickCopy();
    QString clipboardText() const;

private:
    template <class T> T* find(const QString& name) const;
    std::unique_ptr<Form1> form_;
};

QColor ColorOf(const Rgb& rgb);

// Types the text into the focused widget one character at a time, as a keyboard would, any
// character included (QTest::keyClicks takes Latin-1 only).
void TypeText(QWidget* widget, const QString& text);

} // namespace plix::test
