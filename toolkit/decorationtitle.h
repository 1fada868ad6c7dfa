#pragma once

#include <QObject>
#include <QString>

class QWidget;
class QWindow;

namespace plix {

// Where Qt draws a window's title bar itself (Wayland compositors that leave decorations to
// their clients, such as GNOME's and weston), Qt before 6.8 draws the title as text of automatic
// format, so a title that looks like markup loses its tags: "Plix <body>" shows as "Plix". The
// compositor is told the title exactly; only the decoration's copy is the problem.
//
// The platform window sends the title when it is shown; the decoration reads QWindow's copy
// whenever it paints, from the first expose on. So at that first expose QWindow's copy is swapped
// for one that looks the same and that no rich-text check reads as markup, without a word to the
// compositor, and the true one is put back when the window hides, before it can show again.
class DecorationTitle : public QObject {
    Q_OBJECT

public:
    // Looks after a top-level window's title where Qt's decoration needs it; elsewhere, and with
    // a Qt that draws titles as plain text, it does nothing.
    static void Install(QWidget* window);

    // A title that reads as plain text to Qt::mightBeRichText() and draws exactly as the given
    // one does: an invisible zero-width space after each '<' and '&' breaks every would-be tag
    // and entity. A title that already reads as plain text comes back as it is.
    static QString PlainForDecoration(const QString& title);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DecorationTitle(QWidget* window);
    void visibilityChanged(bool visible);
    void giveDecorationItsTitle();

    QWidget* window_;
    QWindow* handle_ = nullptr;
    QString trueTitle_; // what the compositor was told, while QWindow holds the decoration's;
                        // null while QWindow holds the true title
};

} // namespace plix
