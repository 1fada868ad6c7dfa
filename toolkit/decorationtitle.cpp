#include "decorationtitle.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTextDocument>
#include <QWidget>
#include <QWindow>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// QWindow's copy of the title can be set only through QWindow::setTitle(), which tells the
// compositor as well; this Qt's own data is reached instead. The build pins the program to the
// Qt it was built with.
#include <QtGui/private/qwindow_p.h>
#define PLIX_DECORATION_READS_RICH_TEXT 1
#endif

namespace plix {

QString DecorationTitle::PlainForDecoration(const QString& title) {
    if (!Qt::mightBeRichText(title))
        return title;
    constexpr QChar kZeroWidthSpace(0x200B);
    QString plain;
    plain.reserve(title.size() + 4);
    for (QChar c : title) {
        plain += c;
        if (c == u'<' || c == u'&')
            plain += kZeroWidthSpace;
    }
    return plain;
}

void DecorationTitle::Install(QWidget* window) {
#ifdef PLIX_DECORATION_READS_RICH_TEXT
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        new DecorationTitle(window);
#else
    Q_UNUSED(window);
#endif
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
        // Comes before the platform window hides, and so before it may be shown again.
        connect(handle_, &QWindow::visibleChanged, this, &DecorationTitle::visibilityChanged);
    } else if (watched == handle_ && event->type() == QEvent::Expose && trueTitle_.isNull()) {
        // The first expose comes once the surface is made and has been sent its title, and
        // before anything, the decoration included, is painted.
        giveDecorationItsTitle();
    } else if (watched == window_ && event->type() == QEvent::WindowTitleChange &&
               !trueTitle_.isNull()) {
        // QWindow::setTitle() has just told the compositor; the decoration still gets its copy.
        giveDecorationItsTitle();
    }
    return false;
}

void DecorationTitle::visibilityChanged(bool visible) {
#ifdef PLIX_DECORATION_READS_RICH_TEXT
    if (!visible && !trueTitle_.isNull()) {
        QWindowPrivate::get(handle_)->windowTitle = trueTitle_;
        trueTitle_ = QString();
    }
#else
    Q_UNUSED(visible);
#endif
}

void DecorationTitle::giveDecorationItsTitle() {
#ifdef PLIX_DECORATION_READS_RICH_TEXT
    trueTitle_ = handle_->title();
    QWindowPrivate::get(handle_)->windowTitle = PlainForDecoration(trueTitle_);
#endif
}

} // namespace plix
