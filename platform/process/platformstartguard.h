#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace plix {

// Users saw: with no reachable display, or a platform plugin asked for that is not installed or
//   does not load, Qt ended the process with a fatal message that blames the installation, and
//   left a core dump.
// Upstream: none will come; Qt treats a platform that cannot start as a fatal error (qFatal).
// Gate: only while the application object is being made; Qt's messages of that time are held
//   back and, when the start succeeds, passed on as they came.
// Delete when: Qt reports a platform that cannot start with a plain message and exit status.
//
// The program prints instead one line saying what is missing and what to do, and exits with
// status 1.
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
    // `loadError` gives, for a platform plugin Qt found but could not start, why a copy of its
    // library does not load (empty when every copy loads). It is named where the platform said
    // nothing before Qt gave it up, so never ran; where the platform spoke, Qt took a copy that
    // loads, and the platform itself failed to start.
    static QString Diagnosis(const QList<QtMessage>& said, bool requestedByUser,
                             const QStringList& installed, const QString& display,
                             const QString& waylandDisplay,
                             const std::function<QString(const QString&)>& loadError);

    // Why the dynamic loader will not load the library FILE, naming the library it lacks; empty
    // when it loads.
    static QString LoadError(const QString& file);

private:
    bool armed_ = false;
};

} // namespace plix
