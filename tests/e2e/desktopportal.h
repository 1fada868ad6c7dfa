#pragma once

#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <memory>
#include <vector>

namespace plix::e2e {

// The desktop portal as a wlroots desktop runs it, on a session bus of the test's own: the
// portal itself (xdg-desktop-portal), its wlroots backend, which answers a pick with grim and
// slurp, the GTK backend beside it for what the wlroots one leaves out, and PipeWire, which the
// wlroots backend needs. slurp is the test's stand-in (PLIX_POINT_CHOOSER), told by the test
// where the person points.
//
// The bus starts nothing on demand: the portal finds its backends only when they are there
// before it, and a bus that started it on the first call would start it before them. Everything
// runs as the test's user, the compositor's clients too: the portal reads its caller's process
// to know it, which a portal run as another user may not.
class DesktopPortal {
public:
    explicit DesktopPortal(const QString& folder);
    ~DesktopPortal();
    DesktopPortal(const DesktopPortal&) = delete;
    DesktopPortal& operator=(const DesktopPortal&) = delete;

    // Starts the bus, PipeWire, the backends and then the portal, for a desktop whose clients
    // run in the environment given, and waits until the portal offers its services. On failure
    // it says why on the test log and gives false.
    bool start(const QProcessEnvironment& desktopClient);
    // Where the wlroots backend fails every pick on an output of this scale, why; empty where it
    // picks. Before 0.8.0 it takes grim's picture of the point as one pixel, which on a scaled
    // output holds several, and refuses it (fixed upstream by "colorchooser: force grim to only
    // return a single pixel", xdg-desktop-portal-wlr pull request 306).
    static QString WhyPicksFail(double outputScale);
    // The session bus address the portal's clients reach it with.
    QString busAddress() const { return address_; }

    // How many picks have reached the point chooser.
    int picksStarted() const;
    // Waits until that many picks have reached the point chooser.
    bool waitForPicks(int count, int milliseconds = 15000) const;
    // Until the next pick the test has yet to answer has reached the point chooser.
    bool waitForPickUnderway(int milliseconds = 15000) const {
        return waitForPicks(answered_ + 1, milliseconds);
    }
    // Answers the next pick with a point on the output, in logical pixels, or gives it up, once
    // the pick has reached the point chooser; gives whether it did and took the answer.
    bool choose(QPoint onOutput);
    bool giveUp();

private:
    bool answer(const QByteArray& answer);
    // Starts one of the portal's programs, its output logged beside the others' unless the test
    // reads it.
    QProcess* launch(const QString& program, const QStringList& arguments,
                     const QProcessEnvironment& environment, bool readOutput = false);
    bool waitForBusName(const QString& name) const;
    QString logs() const;

    QString folder_;
    QString chooser_; // the point chooser's folder
    QString address_;
    int answered_ = 0;                                 // picks the test has answered
    std::vector<std::unique_ptr<QProcess>> processes_; // in the order they started
};

} // namespace plix::e2e
