#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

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

    // What Qt said while it tried to start a platform, in order: each message's category and
    // text.
    struct QtMessage {
        QString category;
        QString text;
    };
    // The line printed when no platform could be started, from Qt's own messages of the time.
    // `loadError` gives, for a platform plugin Qt found but could not start, why its library
    // does not load (empty when it loads: then the platform itself failed to start).
    static QString Diagnosis(const QList<QtMessage>& said, bool requestedByUser,
                             const QStringList& installed, const QString& display,
                             const QString& waylandDisplay,
                             const std::function<QString(const QString&)>& loadError);

private:
    bool armed_ = false;
};

} // namespace plix
