#pragma once

#include <QString>
#include <QStringList>

namespace plix {

// Watches the making of the application object. When no windowing system can be reached, or
// the platform plugin asked for is not installed, Qt ends the process with a fatal message that
// blames the installation and leaves a core dump; the program prints instead one line saying
// what is missing and what to do, and exits with status 1. Qt's messages of that time are held
// back and, when the start succeeds, passed on as they came.
class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

    // The application object is made: Qt's messages go their usual way again.
    void release();

    // The line printed when no platform could be started. `requested` is what QT_QPA_PLATFORM
    // (or, if unset, Qt's own choice) names, `installed` the platform plugins found.
    static QString Diagnosis(const QString& requested, bool requestedByUser,
                             const QStringList& installed, const QString& display,
                             const QString& waylandDisplay);

private:
    bool armed_ = false;
};

} // namespace plix
