#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

namespace plix::e2e {

// How the program under test is started, beyond its environment.
struct ProgramStart {
    quint64 addressSpaceKiB = 0; // a limit of its own on its address space (ulimit -v); 0: none
    bool keepErrors = false;     // what it prints on stderr is kept to be read, not passed on
    QStringList arguments;       // its command line, after its name
    QString program;             // another copy of the program to start; PLIX_BODY's unless given
    QString title;               // its main window's, where the arguments give it; else its own
};

// The programs a test runs on its desktop beside itself: the program under test, and other
// programs that own the clipboard or the primary selection, as an editor or an image program
// would. Every desktop starts,
// waits for and stops them the same way; only the environment it gives its clients differs.
// Whatever is still running is stopped with the test, so that no run leaves one behind.
class DesktopClients {
public:
    DesktopClients() = default;
    ~DesktopClients() { stop(); }
    DesktopClients(const DesktopClients&) = delete;
    DesktopClients& operator=(const DesktopClients&) = delete;

    // Starts the built program, the path of which the build passes in PLIX_BODY, or the copy of
    // it HOW names.
    void startProgram(const QProcessEnvironment& environment, const ProgramStart& how);
    QProcess& program();
    bool programRunning() const;
    bool waitForProgramExit(int milliseconds);

    enum class Selection { Clipboard, Primary };
    // Starts a tool that serves a selection, and hands it INPUT when there is any. It stays in
    // the foreground, this test's child, until another program takes the selection over or it
    // is stopped; a new owner of the same selection stops the one before.
    void startSelectionOwner(Selection selection, const QString& tool, const QStringList& arguments,
                             const QProcessEnvironment& environment, const QByteArray& input = {});
    void stopSelectionOwners();

    // The selections' owners, then the program: asked to end as a session's end asks it, and
    // killed when it does not.
    void stop();

private:
    std::unique_ptr<QProcess> program_;
    std::unique_ptr<QProcess> owners_[2]; // by Selection
};

} // namespace plix::e2e
