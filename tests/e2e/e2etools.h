#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

#include <QTest>

#include <functional>

namespace plix::e2e {

// How much longer than the times the tests name every wait may take: PLIX_TEST_TIMEOUT_SCALE, for
// a slow or busy machine (1 where unset). A wait that succeeds returns as soon as it does.
inline double TimeoutScale() {
    bool ok = false;
    const double scale = qEnvironmentVariable("PLIX_TEST_TIMEOUT_SCALE").toDouble(&ok);
    return ok && scale >= 1 ? scale : 1;
}
inline int Scaled(int milliseconds) {
    return int(milliseconds * TimeoutScale());
}

// Polls a condition until it holds or the time is up; the program answers asynchronously.
template <class Condition> bool WaitUntil(Condition condition, int milliseconds = 5000) {
    QElapsedTimer timer;
    timer.start();
    const int limit = Scaled(milliseconds);
    while (!condition()) {
        if (timer.elapsed() > limit)
            return false;
        QTest::qWait(20);
    }
    return true;
}

// Runs a command-line tool and gives back what it printed; failures are fatal to the test.
QByteArray Run(const QString& program, const QStringList& arguments, const QByteArray& input = {},
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// Takes pictures until two in a row agree and the last one passes the check, and gives that one;
// a null picture when the time runs out first. A window is on the screen before the program has
// painted it, and the compositor's picture of it changes until it has.
QImage WaitForSettledPicture(const std::function<QImage()>& take,
                             const std::function<bool(const QImage&)>& accept, int milliseconds);
// Whether a picture shows more than one color: a window not yet painted shows one.
bool ShowsMoreThanOneColor(const QImage& picture);
// The smallest rectangle holding every pixel that differs between the two pictures.
QRect ChangedArea(const QImage& before, const QImage& after);
// A small PNG picture, as an image editor would put on the clipboard.
QByteArray SmallPngPicture();

// Saves a picture for a person to look at, as PLIX_SCREENSHOT_DIR/<name>.png, when that
// folder is given.
void KeepForLooking(const QImage& picture, const QString& name);

// The GL and EGL implementation libraries (Mesa's drivers, LLVM, GBM, Qt's EGL integration) a
// running process has loaded, by file name, from /proc. The GL dispatch libraries that Qt's
// GUI library itself links to (libEGL.so.1, libGLX, libOpenGL) are loaded by every Qt program
// on every platform, and GTK links the small libwayland-egl shim; neither is counted.
QStringList GlImplementationsLoaded(qint64 pid);

} // namespace plix::e2e
