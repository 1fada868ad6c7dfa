#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace plix {

// The program's command line: "plix-body [PAGE]" opens the window, with PAGE open in it; the
// options print and end without a window, so scripts run them with no display at all.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Run { Window, PrintTag, PrintCss, Help, Version, Mistake };

    // ARGUMENTS as the program got them, the program's own name first, the window system's
    // options (which Qt takes from a command line for a window) already gone.
    static CommandLine Parse(const QStringList& arguments);

    // Whether ARGV asks for something that needs no window, and so no display: this is decided
    // before there is an application object to take the window system's options out.
    static bool NeedsNoWindow(int argc, const char* const* argv);

    // Prints what the options ask for; the exit status.
    int RunWithoutWindow() const;

    Run run() const { return run_; }
    // The page to open, where one is given.
    const QString& page() const { return page_; }

private:
    Run run_ = Run::Window;
    QString page_;
    QString mistake_;
    QString helpText_;
};

} // namespace plix
