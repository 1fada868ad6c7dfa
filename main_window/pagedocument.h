#pragma once

#include "model/colorgroup.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QFileSystemWatcher;
class QWidget;

namespace plix {

// The page open in the main window, as careful editors keep a file: its colors are the window's
// document, saved back into the page's body start tags by a new file renamed over the old one,
// never over a change made elsewhere, and followed when the page changes on disk. With no page
// open it does nothing and the window is as it always was.
class PageDocument : public QObject {
    Q_OBJECT

public:
    using CurrentColors = std::function<BodyColors()>;
    // Loads colors into the window as one step to undo.
    using LoadColors = std::function<void(const BodyColors&)>;

    PageDocument(QWidget* window, CurrentColors current, LoadColors load);

    bool isOpen() const { return !path_.isEmpty(); }
    // Whether a color in the window differs from what the page on disk gives it.
    bool isModified() const;

    // Opens PATH, asking first where the colors of the page open now are unsaved; a page that
    // does not open is named with its reason in a message box, and the window keeps what it had.
    bool open(const QString& path);
    // Asks for a page with the file dialog, and opens it.
    void openFromDialog();
    // Writes the colors into the page, asking first where the page changed on disk or is gone.
    bool save();
    // Whether what the window holds may go: true where nothing is unsaved, or the user saved or
    // discarded it when asked "Save the colors to NAME?"; false where they cancelled.
    bool mayDiscard();
    // The window's colors changed: the title's marker follows.
    void colorsChanged();

    // The name the page goes by in the title and in messages.
    QString name() const;

signals:
    void openChanged(bool open);

private:
    enum class Answer { Save, Discard, Cancel };
    enum class Changed { Overwrite, Reload, Cancel };

    bool adopt(const QString& path, const QByteArray& bytes, const BodyColors& colors);
    void showTitle();
    void watch();
    void settle();
    QString writtenPath() const;
    bool readDisk(QByteArray& bytes, bool& gone) const;
    bool write(const QByteArray& bytes);
    void message(const QString& text) const;
    Answer askSave() const;
    bool askSaveAgain() const;
    Changed askChanged() const;

    QWidget* window_;
    CurrentColors current_;
    LoadColors load_;
    QString titleWithoutPage_;
    QString path_;
    // The page as it was on disk at the last open, reload or save, and the colors it gives.
    QByteArray disk_;
    BodyColors saved_{};
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer settle_;
};

} // namespace plix
