#pragma once

#include "model/pagecolors.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace plix {

// A page read from a file, or from standard input for "-": its bytes as they were read, and
// what they give; or why it cannot be opened, in a sentence that names the page.
class PageFile {
    Q_DECLARE_TR_FUNCTIONS(PageFile)

public:
    static PageFile Read(const QString& path);
    // The page as these bytes give it, for a file already read.
    static PageFile FromBytes(const QString& path, const QByteArray& bytes);

    bool isOpen() const { return problem_.isEmpty(); }
    // "NAME cannot be opened: REASON." where it is not.
    QString problem() const { return problem_; }
    const QByteArray& bytes() const { return bytes_; }
    const PageReading& reading() const { return reading_; }
    const QString& path() const { return path_; }

    // The name a page goes by in the window and its messages: its file's name; standard input's
    // own name for "-".
    static QString DisplayName(const QString& path);
    // Whether the page's file name says it is XHTML.
    static bool NamedXhtml(const QString& path);

private:
    QString path_;
    QByteArray bytes_;
    PageReading reading_;
    QString problem_;
};

} // namespace plix
