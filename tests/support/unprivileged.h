#pragma once
// The user that helpers which must not write everything run as when the suite runs as root,
// which may write anything.

#include <QString>
#include <QStringList>

#include <sys/types.h>
#include <unistd.h>

namespace plix::test {

inline constexpr uid_t kUnprivileged = 65534; // nobody, in Debian's base-passwd

inline bool RunningAsRoot() {
    return geteuid() == 0;
}

// The command, run through setpriv as kUnprivileged with no groups when the suite runs as root;
// as it is otherwise.
inline QStringList AsUnprivilegedWhenRoot(const QStringList& command) {
    if (!RunningAsRoot())
        return command;
    return QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(kUnprivileged),
                       QStringLiteral("--regid=%1").arg(kUnprivileged),
                       QStringLiteral("--clear-groups"), QStringLiteral("--")} +
           command;
}

} // namespace plix::test
