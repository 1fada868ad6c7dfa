#include "platformstartguard.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace plix {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage> gHeld;
QtMessageHandler gPrevious = nullptr;

// Read without loading any plugin: Qt keeps each plugin's keys in its metadata.
QStringList InstalledPlatforms() {
    QStringList folders;
    const QString extra = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!extra.isEmpty())
        folders << extra;
    for (const QString& path : QCoreApplication::libraryPaths())
        folders << path + QStringLiteral("/platforms");
    QStringList keys;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
            for (const auto& key : meta.value(QStringLiteral("MetaData"))
                                       .toObject()
                                       .value(QStringLiteral("Keys"))
                                       .toArray())
                if (!keys.contains(key.toString()))
                    keys << key.toString();
        }
    }
    keys.sort();
    return keys;
}

[[noreturn]] void ExplainAndExit() {
    const bool byUser = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    // Qt's choice when nothing is asked for: Wayland first where a compositor is announced.
    QString requested = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (requested.isEmpty())
        requested = qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ? QStringLiteral("wayland;xcb")
                                                                 : QStringLiteral("xcb");
    const QString line = PlatformStartGuard::Diagnosis(requested, byUser, InstalledPlatforms(),
                                                       qEnvironmentVariable("DISPLAY"),
                                                       qEnvironmentVariable("WAYLAND_DISPLAY"));
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    // Not abort(): nothing is wrong with the program, and there is nothing to dump.
    std::_Exit(1);
}

void HoldingHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg)
        ExplainAndExit();
    gHeld.push_back({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

PlatformStartGuard::PlatformStartGuard()
    : armed_(true) {
    gHeld.clear();
    gPrevious = qInstallMessageHandler(HoldingHandler);
}

PlatformStartGuard::~PlatformStartGuard() {
    release();
}

void PlatformStartGuard::release() {
    if (!armed_)
        return;
    armed_ = false;
    qInstallMessageHandler(gPrevious);
    for (const HeldMessage& m : gHeld) {
        const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(),
                                         m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
    gHeld.clear();
}

QString PlatformStartGuard::Diagnosis(const QString& requested, bool requestedByUser,
                                      const QStringList& installed, const QString& display,
                                      const QString& waylandDisplay) {
    const QString program = QStringLiteral("plix-body: ");
    const QStringList wanted = requested.split(u';', Qt::SkipEmptyParts);
    bool anyInstalled = false;
    for (const QString& name : wanted)
        anyInstalled = anyInstalled || installed.contains(name);
    if (!anyInstalled) {
        const QString which = wanted.join(QStringLiteral("\", \""));
        if (requestedByUser)
            return program +
                   QStringLiteral("the Qt platform plugin \"%1\" named by QT_QPA_PLATFORM is not "
                                  "installed; unset QT_QPA_PLATFORM or set it to one of: %2")
                       .arg(which, installed.join(QStringLiteral(", ")));
        return program + QStringLiteral("the Qt platform plugin \"%1\" is not installed; "
                                        "install Qt's platform plugins (libqt6gui6)")
                             .arg(which);
    }
    if (display.isEmpty() && waylandDisplay.isEmpty())
        return program + QStringLiteral("no display to show its windows on: neither DISPLAY nor "
                                        "WAYLAND_DISPLAY is set; set one of them, or run it "
                                        "inside a desktop session");
    QStringList tried;
    if (!waylandDisplay.isEmpty())
        tried << QStringLiteral("WAYLAND_DISPLAY=%1").arg(waylandDisplay);
    if (!display.isEmpty())
        tried << QStringLiteral("DISPLAY=%1").arg(display);
    return program + QStringLiteral("cannot connect to the display (%1); check that the display "
                                    "is running and that you may use it, or run it inside a "
                                    "desktop session")
                         .arg(tried.join(QStringLiteral(", ")));
}

} // namespace plix
