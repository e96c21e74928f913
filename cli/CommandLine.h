#pragma once
// tavrik-cli's arguments: the global options, the command, its options and operands, or the help,
// the version or a usage error to show instead.
#include <QString>
#include <QStringList>

namespace Tavrik::Cli {

struct Invocation
{
    enum class Kind { Run, Help, Version, UsageError };
    Kind kind = Kind::Run;
    // Help: the text to print. UsageError: what is wrong, without the program name and the hint.
    QString text;
    QString command;
    QStringList operands;
    QString port;  // --port
    QString trace; // --trace
    QString cfg;   // --cfg (diff)
    bool g1 = false;
};

// Reads the arguments after the program name. Global options come before the command; the
// command's own options (and --port, --trace) may stand anywhere after it. "--help" after a
// command shows that command's help.
Invocation parseCommandLine(const QStringList& arguments);

// The text of "tavrik-cli --help".
QString globalHelp();

} // namespace Tavrik::Cli
