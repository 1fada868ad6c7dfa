/*
 * Helpers shared by the desktop tests: running a tool to its end, polling pictures until they stop
 * changing, comparing pictures, and listing the graphics libraries a process has mapped. The
 * picture polling takes the grabbing and the check as callbacks, so it knows nothing of the
 * desktop behind them. Run ends the test through qFatal when a tool does not start or finish in
 * time.
 */
#include "e2etools.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace plix::e2e {

QByteArray Run(const QString& program, const QStringList& arguments, const QByteArray& input,
               const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted(5000))
        qFatal("could not start %s", qPrintable(program));
    if (!input.isEmpty())
        process.write(input);
    // Without this end of input, a tool that reads its standard input to the end would wait until
    // the time limit below.
    process.closeWriteChannel();
    if (!process.waitForFinished(15000))
        qFatal("%s %s did not finish", qPrintable(program), qPrintable(arguments.join(' ')));
    return process.readAllStandardOutput();
}

QImage WaitForSettledPicture(const std::function<QImage()>& take,
                             const std::function<bool(const QImage&)>& accept, int milliseconds) {
    // previous starts null and a null shot does not count, so at least two pictures are taken, and
    // accept sees just a picture equal to the one before it.
    QImage previous, shot;
    const bool settled = WaitUntil(
        [&] {
            shot = take();
            const bool same = !shot.isNull() && shot == previous;
            previous = shot;
            return same && accept(shot);
        },
        milliseconds);
    return settled ? shot : QImage();
}

bool ShowsMoreThanOneColor(const QImage& picture) {
    const QRgb first = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != first)
                return true;
    return false;
}

QRect ChangedArea(const QImage& before, const QImage& after) {
    QRect changed;
    // before must be at least as large as after. If pixels (2, 3) and (5, 4) differ, the result
    // starts at (2, 3) and is 4 wide and 2 high; equal pictures give a null rectangle.
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    return changed;
}

QByteArray SmallPngPicture() {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

void KeepForLooking(const QImage& picture, const QString& name) {
    if (const QString folder = qEnvironmentVariable("PLIX_SCREENSHOT_DIR"); !folder.isEmpty())
        picture.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

QStringList GlImplementationsLoaded(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    // An unreadable map gives a one-entry list, so it cannot pass for a process that has loaded
    // none of these libraries.
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/%1/maps)").arg(pid)};
    static const QRegularExpression implementation(
        QStringLiteral("(libEGL_|_dri\\.so|libgallium|libLLVM|libgbm|libglapi|libGLESv|libGL\\.so|"
                       "plugin-wayland-egl|EglClientHwIntegration|libQt6OpenGL)"));
    QStringList loaded;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // A library is usually mapped in several pieces, one line each, hence the check for
        // duplicates below. Lines without a slash name no file and are dropped there too.
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/'))).trimmed();
        const QString name = path.section(u'/', -1);
        if (line.contains('/') && implementation.match(name).hasMatch() && !loaded.contains(name))
            loaded << name;
    }
    return loaded;
}

} // namespace plix::e2e
