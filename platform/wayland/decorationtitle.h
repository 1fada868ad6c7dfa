#pragma once

#include <QObject>
#include <QString>

class QWidget;
class QWindow;

namespace plix {

// Users saw: where Qt draws the title bar itself (GNOME, weston), "Plix <body>" showed as
//   "Plix": qtwayland's bradient decoration draws the title as text of automatic format, so a
//   title that looks like markup loses its tags.
// Upstream: qtwayland 5b6a7eeb, "bradient: Explicitly set Qt::PlainText textFormat", first
//   released in 6.6.2 and 6.7.0.
// Gate: the running Qt before 6.6.2, on Wayland, while Qt draws the window's title bar.
// Delete when: the oldest Qt the program supports is 6.6.2.
//
// There the window's QWindow is given a title that draws exactly the same and that no rich-text
// check reads as markup; the compositor and window lists receive that title too. The widget's
// own title, which accessibility and the program read, stays exact.
class DecorationTitle : public QObject {
    Q_OBJECT

public:
    // Looks after a top-level window's title where Qt's decoration needs it; elsewhere it does
    // nothing.
    static void Install(QWidget* window);
    // Whether the running Qt's decoration reads titles as rich text.
    static bool QtReadsTitlesAsRichText();

    // A title that reads as plain text to Qt::mightBeRichText() and draws exactly as the given
    // one does: a soft hyphen after each '<' and '&' breaks every would-be tag and entity. Away
    // from a line break a soft hyphen draws nothing, and every face the program draws with has
    // it, so no fallback font is drawn in, whose height could move the line. A title that
    // already reads as plain text comes back as it is.
    static QString PlainForDecoration(const QString& title);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DecorationTitle(QWidget* window);
    void follow();

    QWidget* window_;
    QWindow* handle_ = nullptr;
    QString exact_; // the title the window shows, before any copy for the decoration
    bool exactKnown_ = false;
};

} // namespace plix
