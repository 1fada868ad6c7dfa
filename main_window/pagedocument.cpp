/*
 * Ties one HTML page on disk to the colors in the window. path_, disk_ and saved_ hold which page
 * it is, its bytes as last read or written, and the colors in them; the page counts as modified
 * while the window's colors differ from saved_. Opening and reloading on request go through
 * adopt(), save() rewrites the colors into the page's bytes, and a file watcher with a settling
 * timer brings in changes made elsewhere. Where colors are loaded, these fields are set first,
 * because loading can lead back to colorsChanged().
 */
#include "pagedocument.h"

#include "model/pagecolors.h"
#include "toolkit/files/pagefile.h"
#include "toolkit/files/wholefilewrite.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace plix {

namespace {

// An editor that saves in several writes, or by renaming a new file over the page, is done once
// the page has stayed as it is this long.
constexpr int kSettleMilliseconds = 500;

std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

PageDocument::PageDocument(QWidget* window, CurrentColors current, LoadColors load)
    : QObject(window)
    , window_(window)
    , current_(std::move(current))
    , load_(std::move(load)) {
    // Each further change starts the timer again, so changes at 0 and 300 ms lead to a single
    // settle() at 800 ms.
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, &PageDocument::settle);
}

bool PageDocument::isModified() const {
    return isOpen() && current_() != saved_;
}

QString PageDocument::name() const {
    return PageFile::DisplayName(path_);
}

void PageDocument::colorsChanged() {
    if (isOpen())
        window_->setWindowModified(isModified());
}

void PageDocument::openFromDialog() {
    if (!mayDiscard())
        return;
    const QString start = isOpen() ? QFileInfo(path_).absolutePath() : QDir::currentPath();
    const QString path = QFileDialog::getOpenFileName(
        window_, tr("Open Page"), start,
        tr("HTML files (*.html *.htm *.xhtml *.xht *.shtml);;All files (*)"));
    if (!path.isEmpty())
        open(path);
}

bool PageDocument::open(const QString& path) {
    if (!mayDiscard())
        return false;
    // The page is read before any field changes, so a failure leaves the page that is open now as
    // it was.
    const PageFile page = PageFile::Read(path);
    if (!page.isOpen()) {
        message(page.problem());
        return false;
    }
    return adopt(QFileInfo(path).absoluteFilePath(), page.bytes(), page.reading().colors);
}

bool PageDocument::adopt(const QString& path, const QByteArray& bytes, const BodyColors& colors) {
    const bool wasOpen = isOpen();
    path_ = path;
    disk_ = bytes;
    saved_ = colors;
    // The title holds its marker before the colors move, which set it.
    showTitle();
    load_(colors);
    watch();
    // During showTitle() the window still had its old colors while saved_ was already new, so the
    // marker may have been set. It is worked out again now that the colors are loaded.
    window_->setWindowModified(isModified());
    if (!wasOpen)
        emit openChanged(true);
    return true;
}

void PageDocument::showTitle() {
    // Kept from the first call, or each later title would be built on the one before. With "Plix
    // <body>" kept, a page named index.html gives "index.html[*] — Plix <body>".
    if (titleWithoutPage_.isEmpty())
        titleWithoutPage_ = window_->windowTitle();
    // A "[*]" in the name itself is Qt's way of writing it literally.
    QString shown = name();
    shown.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    window_->setWindowTitle(shown + QStringLiteral("[*] \u2014 ") + titleWithoutPage_);
    window_->setWindowModified(isModified());
}

// The folder is watched too: an editor that renames a new file over the page leaves the watch
// of the old file behind.
void PageDocument::watch() {
    if (!watcher_) {
        watcher_ = new QFileSystemWatcher(this);
        connect(watcher_, &QFileSystemWatcher::fileChanged, this, [this] { settle_.start(); });
        connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { settle_.start(); });
    }
    const QStringList watched = watcher_->files() + watcher_->directories();
    if (!watched.isEmpty())
        watcher_->removePaths(watched);
    watcher_->addPath(QFileInfo(path_).absolutePath());
    if (QFileInfo::exists(path_))
        watcher_->addPath(path_);
}

// The page has stayed as it is since its last change on disk. Where it now differs from what the
// window read, holds a body tag whose colors all read, and no color is unsaved, its colors are
// the window's again; an editor half way through a save changes nothing.
void PageDocument::settle() {
    if (!isOpen())
        return;
    // The watcher drops a file that is removed or replaced by a rename. The page is added again
    // before the checks below, so a change that is ignored now does not end the watch.
    if (QFileInfo::exists(path_) && !watcher_->files().contains(path_))
        watcher_->addPath(path_);
    QByteArray bytes;
    bool gone = false;
    // A save made by this class ends here, since disk_ already holds the bytes it wrote. Where
    // colors are unsaved, disk_ keeps the older bytes, so the next save() sees the difference and
    // asks.
    if (!readDisk(bytes, gone) || gone || bytes == disk_ || isModified())
        return;
    const PageFile page = PageFile::FromBytes(path_, bytes);
    if (!page.isOpen() || !page.reading().hasBodyTag)
        return;
    disk_ = bytes;
    saved_ = page.reading().colors;
    load_(saved_);
    showTitle();
}

// A link stays a link: what is written is the file it points to.
QString PageDocument::writtenPath() const {
    const QFileInfo info(path_);
    if (!info.isSymLink())
        return path_;
    // The canonical path is empty where the target does not exist; the link's own target then says
    // where the file is to be created.
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}

// True with gone set means there is no file and bytes is untouched, so callers test gone before
// they use bytes. False means the file is there but could not be read.
bool PageDocument::readDisk(QByteArray& bytes, bool& gone) const {
    QFile file(path_);
    gone = !file.exists();
    if (gone)
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

// First decides which bytes the colors go into: those last read or written, or those on disk now
// if the user chooses to overwrite. disk_ and saved_ move on only after the write succeeds, so
// after a failed write the colors still count as unsaved.
bool PageDocument::save() {
    if (!isOpen())
        return false;
    QByteArray base = disk_;
    QByteArray now;
    bool gone = false;
    if (!readDisk(now, gone)) {
        message(tr("%1 cannot be read: %2.").arg(name(), QFile(path_).errorString()));
        return false;
    }
    if (gone) {
        if (!askSaveAgain())
            return false;
    } else if (now != disk_) {
        switch (askChanged()) {
        case Changed::Cancel:
            return false;
        case Changed::Reload: {
            const PageFile page = PageFile::FromBytes(path_, now);
            if (!page.isOpen()) {
                message(page.problem());
                return false;
            }
            adopt(path_, now, page.reading().colors);
            // A reload counts as not saved, so mayDiscard() returns false and its caller stops as
            // well.
            return false;
        }
        case Changed::Overwrite:
            base = now;
            break;
        }
    }
    // Taken after the questions, whose message boxes run their own event loops, and kept in one
    // copy, so that saved_ matches exactly what was written.
    const BodyColors colors = current_();
    const PageRewrite rewrite =
        PageColors::Rewritten(View(base), colors, PageFile::NamedXhtml(path_));
    switch (rewrite.outcome) {
    case PageRewrite::Outcome::NoBodyTag:
        message(tr("%1 has no body start tag to write the colors into; nothing was written.")
                    .arg(name()));
        return false;
    case PageRewrite::Outcome::Refused:
        message(PageFile::FromBytes(path_, base).problem());
        return false;
    case PageRewrite::Outcome::Written:
        break;
    }
    const QByteArray bytes(rewrite.bytes.data(), static_cast<qsizetype>(rewrite.bytes.size()));
    if (!write(bytes))
        return false;
    disk_ = bytes;
    saved_ = colors;
    // The save puts a new file in place of the watched one, so the watch is set up afresh.
    watch();
    showTitle();
    return true;
}

bool PageDocument::write(const QByteArray& bytes) {
    QString why;
    if (!WriteWholeFile(writtenPath(), bytes, &why)) {
        message(tr("The colors could not be saved to %1: %2.").arg(name(), why));
        return false;
    }
    return true;
}

bool PageDocument::mayDiscard() {
    if (!isModified())
        return true;
    switch (askSave()) {
    case Answer::Save:
        return save();
    case Answer::Discard:
        return true;
    case Answer::Cancel:
        return false;
    }
    return false;
}

void PageDocument::message(const QString& text) const {
    QMessageBox box(QMessageBox::Warning, window_->windowTitle().remove(QStringLiteral("[*]")),
                    text, QMessageBox::Ok, window_);
    box.setObjectName(QStringLiteral("pageMessage"));
    box.exec();
}

PageDocument::Answer PageDocument::askSave() const {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Plix <body>"),
                    tr("Save the colors to %1?").arg(name()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, window_);
    box.setObjectName(QStringLiteral("saveQuestion"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return Answer::Save;
    case QMessageBox::Discard:
        return Answer::Discard;
    // Anything but a plain Save or Discard, closing the box included, keeps the colors.
    default:
        return Answer::Cancel;
    }
}

bool PageDocument::askSaveAgain() const {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Plix <body>"),
                    tr("%1 is gone; save it there again?").arg(name()),
                    QMessageBox::Save | QMessageBox::Cancel, window_);
    box.setObjectName(QStringLiteral("goneQuestion"));
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Save;
}

PageDocument::Changed PageDocument::askChanged() const {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Plix <body>"),
                    tr("%1 has changed on disk since it was read. Overwrite it with the colors, "
                       "reload its colors, or cancel?")
                        .arg(name()),
                    QMessageBox::NoButton, window_);
    box.setObjectName(QStringLiteral("changedQuestion"));
    QPushButton* overwrite = box.addButton(tr("&Overwrite"), QMessageBox::AcceptRole);
    overwrite->setObjectName(QStringLiteral("overwrite"));
    QPushButton* reload = box.addButton(tr("&Reload"), QMessageBox::ResetRole);
    reload->setObjectName(QStringLiteral("reload"));
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // Buttons added with their own text have no standard code for exec() to return, so the clicked
    // button itself is compared while the box that owns it still exists.
    if (box.clickedButton() == overwrite)
        return Changed::Overwrite;
    if (box.clickedButton() == reload)
        return Changed::Reload;
    return Changed::Cancel;
}

} // namespace plix
