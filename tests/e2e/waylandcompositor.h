#pragma once

#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace plix::e2e {

// A headless Wayland compositor of the test's own, with its own runtime folder and socket, and
// the environment its clients reach it with. What sway and weston share: each back-end writes its
// compositor's configuration and command line.
//
// Sway refuses to run as root, so under root the compositor runs as the unprivileged user
// nobody, in a folder that only that user may enter; the clients reach the socket by its path.
class WaylandCompositor {
public:
    // The output's size in logical pixels, whatever its scale.
    static constexpr QSize kOutput{1600, 1000};

    // In a temporary folder of its own, removed with it.
    WaylandCompositor();
    // In FOLDER, which is kept; what an earlier compositor left there is removed first.
    explicit WaylandCompositor(const QString& folder);
    ~WaylandCompositor();
    WaylandCompositor(const WaylandCompositor&) = delete;
    WaylandCompositor& operator=(const WaylandCompositor&) = delete;

    // Makes the compositor's and the clients' runtime folders. On failure it says why on the
    // test log and gives false.
    bool prepare();
    // The compositor's runtime folder, where its sockets are.
    QString folder() const { return compositorDir_; }
    // A folder of the test's own, for what it keeps beside the compositor.
    QString testFolder() const { return folder_; }
    // The clients' runtime folder.
    QString clientFolder() const { return clientDir_; }
    // Writes a file into the compositor's folder, readable by the compositor's user; gives its
    // path, or an empty one on failure.
    QString writeFile(const QString& name, const QByteArray& text) const;
    // The environment the compositor runs in: none of the test's desktop, a home of its own.
    QProcessEnvironment environment() const;
    // Starts the compositor, as the unprivileged user under root, with its output logged to
    // <program>.log, and waits until it runs and the files named (its sockets) are there. Its
    // clients reach it through SOCKET.
    bool launch(QStringList command, const QProcessEnvironment& environment, const QString& socket,
                const QStringList& readyFiles);
    // What a client of this compositor needs: its socket, a runtime folder, Qt's Wayland plugin.
    QProcessEnvironment clientEnvironment() const;
    // The compositor's process, once launched.
    const QProcess* process() const { return process_.get(); }

private:
    std::unique_ptr<QTemporaryDir> temporary_;
    QString folder_;
    QString compositorDir_;
    QString clientDir_;
    QString socket_; // absolute path
    std::unique_ptr<QProcess> process_;
};

} // namespace plix::e2e
