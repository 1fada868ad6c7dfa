#pragma once

#include <QByteArray>
#include <QString>

namespace plix {

// Users saw: with the disk full (or past the process's file size limit) as a page was saved,
//   the page was replaced by the first part of the new one: QSaveFile buffers what it is given,
//   and the error of the write at its close is not among those its commit() checks, so the
//   short file is renamed over the page.
// Upstream: none known; seen with Qt 6.4.2.
// Gate: none; writing unbuffered and checking every step is right with any Qt.
// Delete when: a Qt whose QSaveFile::commit() fails on an error of its last flush is the oldest
//   the program supports; the suite's full-disk cases (tst_form1_page, and the full tmpfs of
//   tst_page_faults) then pass without it.
//
// Writes BYTES as the whole new content of PATH through a new file renamed over the old one;
// false, with the system's reason in WHY, where any step fails, and PATH is then as it was.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* why);

} // namespace plix
