/*
 * Turns the argument list into one run, then carries that run out on the standard streams. A
 * single table of options drives both NeedsNoWindow, which scans the raw arguments, and Parse,
 * which lets Qt's parser read them and keeps the result in a CommandLine. RunWithoutWindow then
 * acts on that result alone: it prints and gives an exit status, 0 for success and 1 for a mistake
 * or a page that could not be opened.
 */
#include "commandline.h"

#include "toolkit/files/pagefile.h"

#include "model/bodycss.h"
#include "model/bodytag.h"

#include <QCommandLineParser>

#include <array>
#include <cstdio>
#include <cstring>

namespace plix {

namespace {

// Each option the program takes, by the run it asks for; a new one is a row here and its case
// below.
struct Option {
    CommandLine::Run run;
    // Without their dashes; an option with one name leaves the second null, so every loop over the
    // names has to skip nulls.
    std::array<const char*, 2> names;
    const char* valueName; // none for an option without a value
    const char* description;
};

// The order is a precedence: Parse takes the first row that is set, so --css a --tag b prints the
// tag of b. The descriptions are only marked for translation here and looked up by tr() in Parse,
// so the context named must stay that of the class.
constexpr std::array<Option, 4> kOptions = {{
    {CommandLine::Run::PrintTag,
     {"tag", nullptr},
     "PAGE",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Print the body tag that Copy to Clipboard gives after opening PAGE (\"-\" "
                       "reads it from standard input), and exit.")},
    {CommandLine::Run::PrintCss,
     {"css", nullptr},
     "PAGE",
     QT_TRANSLATE_NOOP("CommandLine", "Print the CSS that Copy as CSS gives after opening PAGE, "
                                      "and exit.")},
    {CommandLine::Run::Help,
     {"h", "help"},
     nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Print this help and exit.")},
    {CommandLine::Run::Version,
     {"v", "version"},
     nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Print the program's version and exit.")},
}};

QStringList Names(const Option& option) {
    QStringList names;
    for (const char* name : option.names)
        if (name)
            names << QString::fromLatin1(name);
    return names;
}

// Converts to the locale's encoding for the terminal.
void Print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

bool CommandLine::NeedsNoWindow(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        // What follows a bare -- is a positional argument, so a page named --tag can still be
        // opened in the window.
        if (std::strcmp(argument, "--") == 0)
            return false;
        for (const Option& option : kOptions) {
            if (option.run == Run::Window)
                continue;
            for (const char* name : option.names) {
                if (!name)
                    continue;
                // One letter takes one dash, a longer name two: -h, but --help.
                const std::string dashed =
                    (std::strlen(name) == 1 ? "-" : "--") + std::string(name);
                // The comparison takes in the equals sign, so --tag=a.html matches and --tagged
                // does not. Without a value name only the exact spelling counts.
                if (dashed == argument ||
                    (option.valueName &&
                     std::strncmp(argument, (dashed + "=").c_str(), dashed.size() + 1) == 0))
                    return true;
            }
        }
    }
    return false;
}

CommandLine CommandLine::Parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Mix the five colors of an HTML body tag, copy the tag, or open a page and save "
           "its colors back into it."));
    std::vector<QCommandLineOption> options;
    for (const Option& option : kOptions) {
        QCommandLineOption parsed(Names(option), tr(option.description));
        if (option.valueName)
            parsed.setValueName(QString::fromLatin1(option.valueName));
        // Kept in step with the table, since the loop after parsing uses one index for both.
        options.push_back(parsed);
        parser.addOption(parsed);
    }
    // Read before the application object by SimulateOption, which refuses a wrong kind; here it
    // is one of the window's options, told of in the help.
    parser.addOption(QCommandLineOption(
        QStringLiteral("simulate"),
        tr("Draw the preview as people with a color vision deficiency see it: KIND is "
           "protanopia, deuteranopia, tritanopia, achromatopsia or none."),
        QStringLiteral("KIND")));
    parser.addPositionalArgument(QStringLiteral("PAGE"), tr("The page to open in the window."),
                                 QStringLiteral("[PAGE]"));

    CommandLine line;
    // Taken once all options and the positional argument are declared, because the help lists only
    // what the parser knows by then.
    line.helpText_ = parser.helpText();
    if (!parser.parse(arguments)) {
        line.run_ = Run::Mistake;
        line.mistake_ = parser.errorText();
        return line;
    }
    const QStringList positional = parser.positionalArguments();
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        if (!parser.isSet(options[i]))
            continue;
        line.run_ = kOptions[i].run;
        if (kOptions[i].valueName)
            line.page_ = parser.value(options[i]);
        break;
    }
    // Help and version return ahead of the check on positional arguments, so a stray page beside
    // them is no mistake.
    if (line.run_ == Run::Help || line.run_ == Run::Version)
        return line;
    // Only the window takes a positional page; a printing run already has its page as the option's
    // value. So --tag a.html b.html is refused, naming b.html.
    if (positional.size() > (line.run_ == Run::Window ? 1 : 0)) {
        line.run_ = Run::Mistake;
        line.mistake_ = tr("Unexpected argument: %1").arg(positional.last());
        return line;
    }
    if (line.run_ == Run::Window && !positional.isEmpty())
        line.page_ = positional.first();
    return line;
}

int CommandLine::RunWithoutWindow() const {
    const QString program = QCoreApplication::applicationName();
    switch (run_) {
    case Run::Window:
        return 0;
    case Run::Help:
        Print(stdout, helpText_);
        return 0;
    case Run::Version:
        Print(stdout, program + u' ' + QCoreApplication::applicationVersion() + u'\n');
        return 0;
    case Run::Mistake:
        // Errors go to standard error, so a script capturing the output never mistakes one for a
        // tag or CSS.
        Print(stderr, program + QStringLiteral(": ") + mistake_ + u'\n');
        return 1;
    case Run::PrintTag:
    case Run::PrintCss:
        break;
    }
    const PageFile page = PageFile::Read(page_);
    if (!page.isOpen()) {
        Print(stderr, program + QStringLiteral(": ") + page.problem() + u'\n');
        return 1;
    }
    const BodyColors& colors = page.reading().colors;
    // The line end is added to the tag only; the CSS is written just as it was built.
    const std::string text =
        run_ == Run::PrintTag ? BuildBodyTag(colors) + '\n' : BuildBodyCss(colors);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    return 0;
}

} // namespace plix
