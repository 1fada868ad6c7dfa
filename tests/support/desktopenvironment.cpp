/*
 * Turns a desktop's name into configuration files in a temporary folder and a list of environment
 * variables that point at them. The constructor does this once; the two apply methods replay the
 * list, on a copy of an environment or on the running process, after removing the variables a host
 * desktop may have set. The folder is deleted with the object, so the object must outlive the
 * programs that read its files.
 */
#include "desktopenvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace plix::test {

namespace {

// Variables through which the machine running the tests would choose a theme of its own.
const char* const kDesktopVariables[] = {
    "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
    "XDG_CONFIG_HOME",      "FONTCONFIG_FILE",   "GTK_THEME",           "QT_FONT_DPI"};

// qt6ct's own dark scheme, as a user picks it in qt6ct's dialog.
const char kQt6ctDarkScheme[] = "/usr/share/qt6ct/colors/darker.conf";

} // namespace

QStringList DesktopEnvironment::Names() {
    return {QStringLiteral("plain"), QStringLiteral("gtk-dark"), QStringLiteral("qt6ct-dark"),
            QStringLiteral("qt6ct-large-font"), QStringLiteral("dejavu-only")};
}

DesktopEnvironment::DesktopEnvironment(const QString& name)
    : name_(name) {
    const QString config = folder_.filePath(QStringLiteral("config"));
    QDir().mkpath(config);
    // Set for every desktop, so that even "plain" reads an empty configuration folder instead of
    // the user's own.
    set_ << qMakePair(QStringLiteral("XDG_CONFIG_HOME"), config);
    if (name == QLatin1String("gtk-dark")) {
        // What GNOME's dark style amounts to for GTK 3; Qt picks its GTK theme on GNOME.
        write(QStringLiteral("config/gtk-3.0/settings.ini"),
              "[Settings]\ngtk-theme-name=Adwaita-dark\ngtk-application-prefer-dark-theme=1\n");
        set_ << qMakePair(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    } else if (name == QLatin1String("qt6ct-dark")) {
        write(QStringLiteral("config/qt6ct/qt6ct.conf"),
              QByteArray("[Appearance]\ncustom_palette=true\ncolor_scheme_path=") +
                  kQt6ctDarkScheme + "\nstyle=Fusion\n");
        set_ << qMakePair(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("qt6ct"));
    } else if (name == QLatin1String("qt6ct-large-font")) {
        write(QStringLiteral("config/qt6ct/qt6ct.conf"),
              "[Appearance]\nstyle=Fusion\n\n[Fonts]\n"
              "general=\"DejaVu Sans,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n"
              "fixed=\"DejaVu Sans Mono,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n");
        set_ << qMakePair(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("qt6ct"));
    } else if (name == QLatin1String("dejavu-only")) {
        // The system's own rules still apply; only the folders fonts are found in change.
        write(QStringLiteral("fonts.conf"),
              QByteArray("<?xml version=\"1.0\"?>\n"
                         "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                         "<fontconfig>\n"
                         "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"
                         "  <cachedir>") +
                  folder_.filePath(QStringLiteral("fontcache")).toUtf8() +
                  "</cachedir>\n"
                  "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
                  "</fontconfig>\n");
        set_ << qMakePair(QStringLiteral("FONTCONFIG_FILE"),
                          folder_.filePath(QStringLiteral("fonts.conf")));
    } else {
        // Where assertions are compiled out, an unknown name gives the same set-up as "plain".
        Q_ASSERT_X(name == QLatin1String("plain"), "DesktopEnvironment", "unknown desktop");
    }
}

bool DesktopEnvironment::isDark() const {
    // Goes by the name's ending alone: "qt6ct-dark" is dark, "qt6ct-large-font" is not. A new dark
    // desktop has to keep to this pattern.
    return name_.endsWith(QLatin1String("-dark"));
}

bool DesktopEnvironment::needsRealDisplay() const {
    return name_ == QLatin1String("gtk-dark");
}

QProcessEnvironment DesktopEnvironment::applyTo(QProcessEnvironment environment) const {
    for (const char* variable : kDesktopVariables)
        environment.remove(QString::fromLatin1(variable));
    // Must follow the removal, because XDG_CONFIG_HOME is in both lists: in the other order the
    // private folder would be dropped again.
    for (const auto& [variable, value] : set_)
        environment.insert(variable, value);
    return environment;
}

void DesktopEnvironment::applyToThisProcess() const {
    for (const char* variable : kDesktopVariables)
        qunsetenv(variable);
    // These values stay in the process after this object and its folder are gone, so keep the
    // object alive as long as the application.
    for (const auto& [variable, value] : set_)
        qputenv(variable.toLatin1().constData(), value.toUtf8());
}

void DesktopEnvironment::letEveryFaceThrough() const {
    // The file lands under the folder XDG_CONFIG_HOME names, where fontconfig looks for a user's
    // rules, so it reaches only programs run with this object's variables. The glob matches any
    // absolute path, and in fontconfig an accepted font is let in even if another rule rejects it.
    write(QStringLiteral("config/fontconfig/fonts.conf"),
          "<?xml version=\"1.0\"?>\n"
          "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
          "<fontconfig>\n"
          "  <selectfont><acceptfont><glob>/*</glob></acceptfont></selectfont>\n"
          "</fontconfig>\n");
}

void DesktopEnvironment::write(const QString& relativePath, const QByteArray& contents) const {
    const QString path = folder_.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write counts as a failure too. qFatal ends the program, so no test goes on with a
    // desktop that lacks its settings.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace plix::test
