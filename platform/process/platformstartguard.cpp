#include "platformstartguard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

#include <dlfcn.h>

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

// The platform plugins' files, by the keys their metadata names; read without loading any.
QList<std::pair<QString, QString>> PlatformPlugins() {
    QStringList folders;
    const QString extra = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!extra.isEmpty())
        folders << extra;
    for (const QString& path : QCoreApplication::libraryPaths())
        folders << path + QStringLiteral("/platforms");
    QList<std::pair<QString, QString>> plugins;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
            for (const auto& key : meta.value(QStringLiteral("MetaData"))
                                       .toObject()
                                       .value(QStringLiteral("Keys"))
                                       .toArray())
                plugins.append({key.toString(), dir.filePath(file)});
        }
    }
    return plugins;
}

[[noreturn]] void ExplainAndExit() {
    const QList<std::pair<QString, QString>> plugins = PlatformPlugins();
    QStringList installed;
    for (const auto& [key, file] : plugins)
        if (!installed.contains(key))
            installed << key;
    installed.sort();
    QList<PlatformStartGuard::QtMessage> said;
    for (const HeldMessage& m : gHeld)
        said.append({QString::fromUtf8(m.category), m.text});
    // Qt loads the first file with the platform's key it finds and no other, and the order it
    // searches the folders in is its own (Qt 6.4 and 6.8 search QT_QPA_PLATFORM_PLUGIN_PATH
    // after the others, Qt's later sources first): a copy that does not load is named wherever
    // it lies, and Diagnosis() tells whether it was the one Qt took.
    const auto loadError = [&plugins](const QString& platform) {
        for (const auto& [key, file] : plugins)
            if (key == platform)
                if (QString why = PlatformStartGuard::LoadError(file); !why.isEmpty())
                    return why;
        return QString();
    };
    const QString line = PlatformStartGuard::Diagnosis(
        said, qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), installed,
        qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"), loadError);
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

QString PlatformStartGuard::LoadError(const QString& file) {
    // Asked of the dynamic loader itself: QPluginLoader, asked again for a library Qt's own
    // loader has already failed to load, says only "Unknown error".
    void* library = ::dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (library) {
        ::dlclose(library);
        return {};
    }
    const char* why = ::dlerror();
    return why ? QString::fromLocal8Bit(why) : QStringLiteral("it does not load");
}

namespace {

// The platform a message of Qt's platform loader names, between its first pair of quotes.
QString QuotedName(const QString& text) {
    const qsizetype open = text.indexOf(u'"');
    const qsizetype close = text.indexOf(u'"', open + 1);
    return open < 0 || close < 0 ? QString() : text.mid(open + 1, close - open - 1);
}

} // namespace

QString PlatformStartGuard::Diagnosis(const QList<QtMessage>& said, bool requestedByUser,
                                      const QStringList& installed, const QString& display,
                                      const QString& waylandDisplay,
                                      const std::function<QString(const QString&)>& loadError) {
    const QString program = QStringLiteral("plix-body: ");
    // Qt names each platform it tries as it gives it up (qguiapplication.cpp), in the order it
    // tried them; what the platform itself said comes just before.
    QStringList missing;
    QStringList unloadable;
    QStringList refused; // "platform: what it said"
    QStringList before;
    bool platformSpoke = false;
    for (const QtMessage& m : said) {
        const bool loader = m.category == u"qt.qpa.plugin";
        if (loader && m.text.startsWith(QLatin1String("Could not find the Qt platform plugin"))) {
            missing << QuotedName(m.text);
        } else if (loader &&
                   m.text.startsWith(QLatin1String("Could not load the Qt platform plugin"))) {
            const QString platform = QuotedName(m.text);
            // A platform that was loaded and then refused to start says why first (xcb: "could
            // not connect to display"); one whose library did not load never ran. Where copies
            // of it lie in several folders, that tells which of them Qt took.
            const QString why = platformSpoke ? QString() : loadError(platform);
            if (!why.isEmpty())
                unloadable << QStringLiteral("the Qt platform plugin \"%1\" was found but could "
                                             "not be loaded: %2")
                                  .arg(platform, why);
            else
                refused << platform + QStringLiteral(": ") +
                               (before.isEmpty() ? QStringLiteral("it did not start")
                                                 : before.join(QStringLiteral(", ")));
            before.clear();
            platformSpoke = false;
        } else if (!loader) {
            // The loader's own hints (Qt 6.5 on names the xcb-cursor library after every xcb
            // failure) are no platform's reason.
            before << m.text.trimmed();
            platformSpoke = platformSpoke || m.category.startsWith(QLatin1String("qt.qpa."));
        }
    }
    if (!unloadable.isEmpty())
        return program + unloadable.join(QStringLiteral("; "));
    if (!missing.isEmpty() && refused.isEmpty()) {
        const QString which = missing.join(QStringLiteral("\", \""));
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
    if (refused.isEmpty())
        refused << QStringLiteral("no platform plugin started");
    return program + QStringLiteral("cannot connect to the display (%1); check that the display "
                                    "is running and that you may use it, or run it inside a "
                                    "desktop session")
                         .arg(refused.join(QStringLiteral("; ")));
}

} // namespace plix
