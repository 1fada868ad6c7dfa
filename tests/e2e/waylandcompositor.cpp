#include "waylandcompositor.h"

#include "e2etools.h"
#include "tests/support/unprivileged.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace plix::e2e {

using plix::test::AsUnprivilegedWhenRoot;
using plix::test::kUnprivileged;
using plix::test::RunningAsRoot;

WaylandCompositor::WaylandCompositor()
    : temporary_(std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                 QStringLiteral("/plix-wayland-XXXXXX"))) {
    if (temporary_->isValid())
        folder_ = temporary_->path();
}

WaylandCompositor::WaylandCompositor(const QString& folder)
    : folder_(QDir(folder).absolutePath()) {}

bool WaylandCompositor::prepare() {
    if (folder_.isEmpty() || !QDir().mkpath(folder_)) {
        qWarning("no folder for the compositor");
        return false;
    }
    compositorDir_ = folder_ + QStringLiteral("/compositor");
    clientDir_ = folder_ + QStringLiteral("/client");
    for (const QString& folder : {compositorDir_, clientDir_}) {
        // A folder used again must not hand the new compositor the last one's stale sockets,
        // which the wait for its sockets would take for its own.
        if (!QDir(folder).removeRecursively() || !QDir().mkpath(folder) ||
            chmod(QFile::encodeName(folder).constData(), 0700) != 0) {
            qWarning("cannot make %s", qPrintable(folder));
            return false;
        }
    }
    if (RunningAsRoot()) {
        // The compositor's user must pass through the test's folder to reach its own.
        chmod(QFile::encodeName(folder_).constData(), 0711);
        if (chown(QFile::encodeName(compositorDir_).constData(), kUnprivileged, kUnprivileged) !=
            0) {
            qWarning("cannot give %s to the compositor's user", qPrintable(compositorDir_));
            return false;
        }
    }
    return true;
}

QProcessEnvironment WaylandCompositor::environment() const {
    QProcessEnvironment environment;
    const QProcessEnvironment ours = QProcessEnvironment::systemEnvironment();
    // The session's marker lets the test's wrapper find anything left running.
    for (const char* kept : {"PATH", "LANG", "PLIX_TEST_SESSION"})
        if (ours.contains(QLatin1String(kept)))
            environment.insert(QLatin1String(kept), ours.value(QLatin1String(kept)));
    environment.insert(QStringLiteral("HOME"), compositorDir_);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), compositorDir_);
    return environment;
}

QString WaylandCompositor::writeFile(const QString& name, const QByteArray& text) const {
    const QString path = compositorDir_ + u'/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    file.close();
    if (RunningAsRoot() &&
        chown(QFile::encodeName(path).constData(), kUnprivileged, kUnprivileged) != 0)
        return {};
    return path;
}

bool WaylandCompositor::launch(QStringList command, const QProcessEnvironment& environment,
                               const QString& socket, const QStringList& readyFiles) {
    socket_ = socket;
    const QString name = command.first();
    const QString log = folder_ + u'/' + name + QStringLiteral(".log");
    process_ = std::make_unique<QProcess>();
    process_->setProcessEnvironment(environment);
    process_->setStandardOutputFile(log);
    process_->setStandardErrorFile(log);
    command = AsUnprivilegedWhenRoot(command);
    process_->start(command.takeFirst(), command);
    const bool ready =
        process_->waitForStarted(5000) && WaitUntil(
                                              [&] {
                                                  if (process_->state() != QProcess::Running)
                                                      return false;
                                                  for (const QString& file : readyFiles)
                                                      if (!QFile::exists(file))
                                                          return false;
                                                  return true;
                                              },
                                              10000);
    if (!ready) {
        QFile file(log);
        file.open(QIODevice::ReadOnly);
        qWarning("%s did not come up:\n%s", qPrintable(name), file.readAll().constData());
    }
    return ready;
}

QProcessEnvironment WaylandCompositor::clientEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* x11 : {"DISPLAY", "XAUTHORITY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                            "QT_WAYLAND_DECORATION", "QT_WAYLAND_DISABLE_WINDOWDECORATION"})
        environment.remove(QLatin1String(x11));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socket_);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), clientDir_);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    return environment;
}

WaylandCompositor::~WaylandCompositor() {
    if (process_ && process_->state() != QProcess::NotRunning) {
        process_->terminate();
        if (!process_->waitForFinished(5000))
            process_->kill();
        process_->waitForFinished(2000);
    }
}

} // namespace plix::e2e
