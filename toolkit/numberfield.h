#pragma once

#include <QLineEdit>

#include <functional>

namespace plix {

// A single-line text field with a change() event after every change of its text, typed, deleted,
// pasted, dropped or assigned. Typing, pasting and dropping are refused whole when the text they
// would leave is longer than the maximum length or is not acceptable; nothing is truncated.
class NumberField : public QLineEdit {
    Q_OBJECT

public:
    using Acceptor = std::function<bool(const QString&)>;

    explicit NumberField(QWidget* parent = nullptr);

    void setMaximumTextLength(int length);
    void setAcceptor(Acceptor acceptor) { acceptor_ = std::move(acceptor); }

    bool accepts(const QString& text) const;

signals:
    void change();

private:
    int maxTextLength_ = 32767;
    Acceptor acceptor_;
};

} // namespace plix
