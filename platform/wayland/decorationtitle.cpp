#include "decorationtitle.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTextDocument>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>

namespace plix {

bool DecorationTitle::QtReadsTitlesAsRichText() {
    // The plugin that draws the title bar is the running Qt's, whatever Qt this was built with.
    return QLibraryInfo::version() < QVersionNumber(6, 6, 2);
}

QString DecorationTitle::PlainForDecoration(const QString& title) {
    if (!Qt::mightBeRichText(title))
        return title;
    constexpr QChar kSoftHyphen(0x00AD);
    QString plain;
    plain.reserve(title.size() + 4);
    for (QChar c : title) {
        plain += c;
        if (c == u'<' || c == u'&')
            plain += kSoftHyphen;
    }
    return plain;
}

void DecorationTitle::Install(QWidget* window) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
        QtReadsTitlesAsRichText())
        new DecorationTitle(window);
}

DecorationTitle::DecorationTitle(QWidget* window)
    : QObject(window)
    , window_(window) {
    window_->installEventFilter(this);
}

bool DecorationTitle::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Show && !handle_ &&
        window_->windowHandle()) {
        handle_ = window_->windowHandle();
        handle_->installEventFilter(this);
    } else if (watched == handle_ && event->type() == QEvent::Expose) {
        // The window's title as Qt gave it when it showed the window: the widget's, or the one
        // Qt's -qwindowtitle option names for the first window.
        if (!exactKnown_) {
            exact_ = handle_->title();
            exactKnown_ = true;
        }
        // By the first expose the compositor has said who draws the title bar; it may say so
        // again later, and the window's frame margins follow.
        follow();
    } else if (watched == window_ && handle_ &&
               (event->type() == QEvent::WindowTitleChange ||
                event->type() == QEvent::ModifiedChange)) {
        // QWidget::setWindowTitle() and setWindowModified() have just given QWindow the exact
        // title, with the modified marker in place of "[*]" or taken out; the widget's own title
        // still holds the placeholder.
        exact_ = handle_->title();
        exactKnown_ = true;
        follow();
    }
    return false;
}

void DecorationTitle::follow() {
    // Qt's own title bar is the only frame a Wayland client has.
    const bool qtDrawsTitleBar = !handle_->frameMargins().isNull();
    const QString wanted = qtDrawsTitleBar ? PlainForDecoration(exact_) : exact_;
    if (handle_->title() != wanted)
        handle_->setTitle(wanted);
}

} // namespace plix
