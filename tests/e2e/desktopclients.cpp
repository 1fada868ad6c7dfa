/*
 * Starts and ends the child processes of a test: one program under test and up to one owner for
 * each selection. Each is held in a unique_ptr, so an empty pointer means it was not started or,
 * for an owner, has been stopped. Starting an owner first stops the one in the same slot, and
 * stop() ends the owners before the program.
 */
#include "desktopclients.h"

#include "e2etools.h"

#include <sys/resource.h>

namespace plix::e2e {

void DesktopClients::startProgram(const QProcessEnvironment& environment, const ProgramStart& how) {
    const QString path = how.program.isEmpty() ? qEnvironmentVariable("PLIX_BODY") : how.program;
    if (path.isEmpty())
        qFatal("PLIX_BODY must name the program under test");
    program_ = std::make_unique<QProcess>();
    program_->setProcessChannelMode(how.keepErrors ? QProcess::ForwardedOutputChannel
                                                   : QProcess::ForwardedChannels);
    program_->setProcessEnvironment(environment);
    if (how.addressSpaceKiB != 0) {
        const rlim_t bytes = rlim_t(how.addressSpaceKiB) * 1024;
        // Called in the child before exec, after this block has ended, hence the capture by value
        // and a limit that leaves the test itself alone.
        program_->setChildProcessModifier([bytes] {
            const rlimit limit{bytes, bytes};
            ::setrlimit(RLIMIT_AS, &limit);
        });
    }
    program_->start(path, how.arguments);
    if (!program_->waitForStarted(5000))
        qFatal("could not start %s", qPrintable(path));
}

QProcess& DesktopClients::program() {
    if (!program_)
        qFatal("the test asks after the program before it has started it");
    return *program_;
}

bool DesktopClients::programRunning() const {
    return program_ && program_->state() != QProcess::NotRunning;
}

bool DesktopClients::waitForProgramExit(int milliseconds) {
    // waitForFinished gives false for a process that has already ended, so that case is answered
    // first.
    return !program_ || program_->state() == QProcess::NotRunning ||
           program_->waitForFinished(Scaled(milliseconds));
}

namespace {

// Takes the pointer by reference so that the slot itself is left empty; an empty slot is skipped.
void Stop(std::unique_ptr<QProcess>& owner) {
    if (owner) {
        owner->kill();
        owner->waitForFinished(2000);
        owner.reset();
    }
}

} // namespace

void DesktopClients::startSelectionOwner(Selection selection, const QString& tool,
                                         const QStringList& arguments,
                                         const QProcessEnvironment& environment,
                                         const QByteArray& input) {
    // The enumerator is the index: Clipboard uses slot 0 and Primary slot 1, so a new selection
    // needs a larger array.
    std::unique_ptr<QProcess>& owner = owners_[int(selection)];
    Stop(owner);
    owner = std::make_unique<QProcess>();
    owner->setProcessEnvironment(environment);
    owner->start(tool, arguments);
    if (!owner->waitForStarted(5000))
        qFatal("could not start %s", qPrintable(tool));
    if (!input.isEmpty())
        owner->write(input);
    // Signals the end of input, which a tool reading to the end waits for.
    owner->closeWriteChannel();
}

void DesktopClients::stopSelectionOwners() {
    for (std::unique_ptr<QProcess>& owner : owners_)
        Stop(owner);
}

void DesktopClients::stop() {
    stopSelectionOwners();
    if (programRunning()) {
        // The program gets 3 s to end by itself before it is killed.
        program_->terminate();
        if (!program_->waitForFinished(3000))
            program_->kill();
        program_->waitForFinished(2000);
    }
}

} // namespace plix::e2e
