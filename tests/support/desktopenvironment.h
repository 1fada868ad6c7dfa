#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace plix::test {

// A desktop a user may run the program on, reproduced with nothing but environment variables
// and configuration files in a private folder: a platform theme with a dark scheme, a desktop
// font, or a machine whose only fonts are DejaVu.
class DesktopEnvironment {
public:
    // "plain", "gtk-dark", "qt6ct-dark", "qt6ct-large-font" or "dejavu-only".
    static QStringList Names();
    explicit DesktopEnvironment(const QString& name);

    QString name() const { return name_; }
    bool isDark() const;
    // Only the real X11 platform loads the GTK theme; the offscreen one ignores it.
    bool needsRealDisplay() const;

    // The variables set, and those removed so that the machine's own desktop cannot leak in.
    QProcessEnvironment applyTo(QProcessEnvironment environment) const;
    // For a test that makes its application object after this.
    void applyToThisProcess() const;

    // A rule of the user's that lets every installed face through to the programs started
    // after it, as fontconfig would without the program's own choice of faces.
    void letEveryFaceThrough() const;

private:
    void write(const QString& relativePath, const QByteArray& contents) const;

    QString name_;
    QTemporaryDir folder_;
    QList<QPair<QString, QString>> set_;
};

} // namespace plix::test
