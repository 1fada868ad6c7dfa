#pragma once

#include <QLineEdit>

namespace plix {

// A single-line text field with a changed() event after every change of its text, typed, deleted,
// pasted, dropped, assigned or set by an assistive tool. One rule decides what it may hold:
// text that breaks it is refused whole, whichever way it comes, and the field keeps the text it
// had. Nothing is truncated.
class NumberField : public QLineEdit {
    Q_OBJECT

public:
    using Acceptor = bool (*)(const QString&);

    explicit NumberField(QWidget* parent = nullptr);

    void setMaximumTextLength(int length);
    void setAcceptor(Acceptor acceptor) { acceptor_ = acceptor; }
    bool accepts(const QString& text) const;

    // Writes the text as a program does. Text equal to what the field holds leaves the caret
    // and any selection where the user put them; other text puts the caret at the end.
    void assign(const QString& text);

signals:
    // Unlike textChanged(), which comes before the rule is applied, this comes only for text
    // the field keeps.
    void changed();

private:
    void onTextChanged(const QString& text);

    int maxTextLength_ = 32767;
    Acceptor acceptor_ = nullptr;
    // The last text that met the rule: what a refused text is replaced by.
    QString acceptedText_;
};

} // namespace plix
