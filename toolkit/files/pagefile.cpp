/*
 * Turns a path, or bytes already in hand, into a PageFile value. Read() fetches the bytes from a
 * file or standard input and passes them to FromBytes(), which has PageColors read them. A failure
 * at either stage is returned as a sentence in problem_, not thrown.
 */
#include "pagefile.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace plix {

QString PageFile::DisplayName(const QString& path) {
    // Only the bare "-" stands for standard input; "./-" still reaches a file of that name.
    if (path == QLatin1String("-"))
        return tr("standard input");
    return QFileInfo(path).fileName();
}

bool PageFile::NamedXhtml(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("xhtml") || suffix == QLatin1String("xht");
}

PageFile PageFile::Read(const QString& path) {
    QFile file;
    bool opened = false;
    if (path == QLatin1String("-")) {
        opened = file.open(stdin, QIODevice::ReadOnly);
    } else {
        file.setFileName(path);
        opened = file.open(QIODevice::ReadOnly);
    }
    PageFile page;
    page.path_ = path;
    const QString name = DisplayName(path);
    if (!opened) {
        // Both values go into one arg() call, so a file named "a%2.html" keeps its "%2" instead of
        // having the error text put there.
        page.problem_ = tr("%1 cannot be opened: %2.").arg(name, file.errorString());
        return page;
    }
    QByteArray bytes = file.readAll();
    // readAll() returns whatever it got, and an empty result also fits an empty file, so only
    // error() reveals a failure; a partial page is dropped.
    if (file.error() != QFileDevice::NoError) {
        page.problem_ = tr("%1 cannot be read: %2.").arg(name, file.errorString());
        return page;
    }
    return FromBytes(path, bytes);
}

PageFile PageFile::FromBytes(const QString& path, const QByteArray& bytes) {
    PageFile page;
    page.path_ = path;
    page.bytes_ = bytes;
    // The length is passed explicitly, so a zero byte within the page does not end it early.
    page.reading_ = PageColors::Read(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    const QString name = DisplayName(path);
    switch (page.reading_.outcome) {
    case PageReading::Outcome::Read:
        break;
    case PageReading::Outcome::RefusedEncoding:
        page.problem_ = tr("%1 cannot be opened: it is in the encoding %2, whose bytes the "
                           "program does not read.")
                            .arg(name, QString::fromStdString(page.reading_.encoding));
        break;
    case PageReading::Outcome::RefusedColor:
        page.problem_ =
            tr("%1 cannot be opened: its body's %2 attribute holds a color in a form the "
               "program does not read (it reads #RRGGBB, #RGB and RRGGBB).")
                .arg(name, QString::fromUtf8(
                               kColorGroups[page.reading_.refusedGroup].attribute.data(),
                               static_cast<qsizetype>(
                                   kColorGroups[page.reading_.refusedGroup].attribute.size())));
        break;
    }
    return page;
}

} // namespace plix
