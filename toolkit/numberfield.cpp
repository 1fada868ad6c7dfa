#include "numberfield.h"

#include <QValidator>

namespace plix {

namespace {

// QLineEdit's own maxLength truncates a paste to fit; a validator refuses a keystroke, paste or
// drop as a whole and QLineEdit then keeps the text it had.
class FieldValidator : public QValidator {
public:
    explicit FieldValidator(NumberField* field)
        : QValidator(field)
        , field_(field) {}

    State validate(QString& input, int&) const override {
        return field_->accepts(input) ? Acceptable : Invalid;
    }

private:
    const NumberField* field_;
};

} // namespace

NumberField::NumberField(QWidget* parent)
    : QLineEdit(parent) {
    setValidator(new FieldValidator(this));
    // Filled in the window's color where the style's rounded frame leaves the corners open, the
    // field is opaque: rewriting it at each slider step then repaints nothing beneath it.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    connect(this, &QLineEdit::textChanged, this, &NumberField::onTextChanged);
}

void NumberField::setMaximumTextLength(int length) {
    maxTextLength_ = length;
}

bool NumberField::accepts(const QString& text) const {
    if (text.size() > maxTextLength_)
        return false;
    return !acceptor_ || acceptor_(text);
}

void NumberField::assign(const QString& text) {
    if (text == this->text())
        return;
    setText(text);
}

void NumberField::onTextChanged(const QString& text) {
    // The validator covers the keyboard, the clipboard and drops. Text set from outside the
    // editor (Qt's accessibility interface sets, inserts and replaces text with setText(), past
    // the validator) is caught here and put back before anyone is told of a change.
    if (!accepts(text)) {
        setText(acceptedText_);
        return;
    }
    acceptedText_ = text;
    emit changed();
}

} // namespace plix
