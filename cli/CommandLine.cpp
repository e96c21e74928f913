/*
 * Parses tavrik-cli's arguments in two passes. A global parser reads options up to the command
 * name and treats everything from there on as positional. A second parser, built for that command,
 * then reads its own options, repeated global options and its operands. The Commands table drives
 * both the lookup and each command's help, and its option bits decide which options a command
 * accepts and which help lines it shows. Negative numbers are masked before the second pass and
 * restored afterwards, so they reach the command as operands.
 */
#include "cli/CommandLine.h"

#include <QCommandLineParser>
#include <QHash>
#include <QRegularExpression>

#include <array>

namespace Tavrik::Cli {

namespace {

// Which of the options a command takes besides --help.
enum OptionFlag : unsigned { Port = 1, Trace = 2, G1 = 4, Cfg = 8, Board = Port | Trace };

// One command's help data; options holds OptionFlag bits.
struct Command
{
    const char* name;
    const char* synopsis;
    const char* summary;
    unsigned options;
};

// findCommand returns the first entry whose name matches the argument exactly.
const std::array<Command, 9> Commands = {{
    {"ports", "ports", "Lists COM1..COM16 and the devices they map to (TAVRIK_PORTS, or the machine's\n"
                       "serial ports).\n",
     Board},
    {"scan", "scan", "Finds the board as \"Auto Scan\" does (COM1..COM16 are probed, then device ID 5\n"
                     "is set) and prints its port; with --port it only checks the device.\n",
     Board},
    {"read", "read ADDR", "Reads register ADDR (0..63 or 0x00..0x3F) and prints its value.\n", Board},
    {"write", "write ADDR VALUE",
     "Writes VALUE (0..255; 0..4095 for 0x03) to register ADDR (0..63 or 0x00..0x3F).\n", Board},
    {"strobe", "strobe CODE", "Sends strobe command CODE (0..255).\n", Board},
    {"reset", "reset", "Resets the radio.\n", Board},
    {"script", "script [--g1] FILE",
     "Runs a script of control commands on the whole tool without a window (FILE - reads\n"
     "standard input); --g1 builds Tavrik-G1. The script finds the board itself\n"
     "(click Cmd_AutoScan(0)).\n",
     Trace | G1},
    {"diff", "diff [--g1] [--cfg FILE]",
     "Reads every readable register and page of the chip and compares them with the\n"
     "start-up image, or with the configuration FILE. Exit status 0 when they are\n"
     "equal, 1 when they differ.\n",
     Port | G1 | Cfg},
    {"export-c", "export-c [--g1] CFG OUT.h",
     "Writes the configuration file CFG as a C header OUT.h: the register writes of\n"
     "\"Load All\" in their order, as address/value pairs. Needs no board; --g1 names\n"
     "the fields as Tavrik-G1 does.\n",
     Trace | G1},
}};

// Indexed by bit position: line i is shown when bit 1 << i is set. The order must therefore follow
// Port, Trace, G1, Cfg (1, 2, 4, 8).
const char* const OptionLines[] = {
    "  --port PATH        use the device PATH, skip the scan\n",
    "  --trace FILE       write every frame and reply to FILE\n",
    "  --g1               the older board's program, Tavrik-G1\n",
    "  --cfg FILE         compare with the configuration FILE\n",
};

const Command* findCommand(const QString& name)
{
    for (const Command& command : Commands)
        if (name == QLatin1String(command.name))
            return &command;
    return nullptr;
}

// Builds one command's help: the usage line with --port and --trace prefixes, then the synopsis,
// the summary and the option lines whose bits are set. For example, export-c (Trace | G1) gets the
// [--trace FILE] prefix and the --trace and --g1 lines.
QString commandHelp(const Command& command)
{
    QString text = QStringLiteral("Usage: tavrik-cli ");
    if (command.options & Port)
        text += QStringLiteral("[--port PATH] ");
    if (command.options & Trace)
        text += QStringLiteral("[--trace FILE] ");
    text += QLatin1String(command.synopsis) + QStringLiteral("\n\n") + QLatin1String(command.summary)
            + QStringLiteral("\nOptions:\n");
    for (size_t i = 0; i < std::size(OptionLines); ++i)
        if (command.options & (1u << i))
            text += QLatin1String(OptionLines[i]);
    text += QStringLiteral("  --help             show this text\n");
    return text;
}

// Value options name their value PATH or FILE. The help text comes from globalHelp and
// commandHelp, not from the parser.
const QCommandLineOption PortOption(QStringLiteral("port"), QString(), QStringLiteral("PATH"));
const QCommandLineOption TraceOption(QStringLiteral("trace"), QString(), QStringLiteral("FILE"));
const QCommandLineOption CfgOption(QStringLiteral("cfg"), QString(), QStringLiteral("FILE"));
const QCommandLineOption G1Option(QStringLiteral("g1"));
// HelpOption answers to both -h and --help.
const QCommandLineOption HelpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
const QCommandLineOption VersionOption(QStringLiteral("version"));

Invocation usageError(const QString& text)
{
    Invocation invocation;
    invocation.kind = Invocation::Kind::UsageError;
    invocation.text = text;
    return invocation;
}

// The parser's complaint in the program's words.
Invocation parseError(const QCommandLineParser& parser)
{
    // Reports only the first unknown option, with one dash for a one-letter name: "x" shows as
    // '-x' and "foo" as '--foo'.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString& name = unknown.first();
        return usageError(QStringLiteral("unknown option '%1%2'").arg(name.size() == 1 ? "-" : "--", name));
    }
    // A value option at the end of the line.
    for (const auto& [option, what] : {std::pair{PortOption, "a device path"}, std::pair{TraceOption, "a file path"},
                                       std::pair{CfgOption, "a file"}}) {
        // Finds the option name in the parser's error text to replace a missing-value complaint,
        // for example with "--port needs a device path".
        const QString name = QStringLiteral("--") + option.names().first();
        if (parser.errorText().contains(name))
            return usageError(QStringLiteral("%1 needs %2").arg(name, QLatin1String(what)));
    }
    // Any other complaint is passed on in the parser's own words.
    return usageError(parser.errorText());
}

// A negative number is an operand (a bad one), not an option: the parser sees it masked.
struct MaskedNumbers
{
    // Each argument made of a dash followed by a digit is replaced by a key built from a fixed
    // prefix and the count of arguments masked so far, so the first becomes the prefix plus 0.
    // originals maps each key back to the argument it replaced.
    explicit MaskedNumbers(QStringList arguments) : masked(std::move(arguments))
    {
        static const QRegularExpression negative(QStringLiteral("^-[0-9]"));
        for (QString& argument : masked)
            if (negative.match(argument).hasMatch()) {
                const QString key = QStringLiteral("\x1F%1").arg(originals.size());
                originals.insert(key, argument);
                argument = key;
            }
    }
    // An argument that is not a key comes back unchanged.
    QString unmask(const QString& argument) const { return originals.value(argument, argument); }
    QStringList unmask(QStringList arguments) const
    {
        for (QString& argument : arguments)
            argument = unmask(argument);
        return arguments;
    }

    QStringList masked;
    QHash<QString, QString> originals;
};

} // namespace

QString globalHelp()
{
    // Fixed text; its command list is written out here and does not come from the Commands table.
    return QStringLiteral(
        "Usage: tavrik-cli [--port PATH] [--trace FILE] COMMAND [OPTIONS] [OPERANDS]\n"
        "\n"
        "Talks to a ZQ740 evaluation board (or zq740-sim) over its serial port.\n"
        "Without --port the board is found as the desktop tools do: COM1..COM16 are probed,\n"
        "then device ID 5 is set. COM ports map to devices through TAVRIK_PORTS\n"
        "(comma-separated device paths, the first is COM1) or the machine's serial ports.\n"
        "\n"
        "Commands:\n"
        "  ports              list COM1..COM16 and their devices\n"
        "  scan               find the board and print its port\n"
        "  read ADDR          read register ADDR (0..63 or 0x00..0x3F)\n"
        "  write ADDR VALUE   write VALUE (0..255; 0..4095 for 0x03) to register ADDR\n"
        "  strobe CODE        send strobe command CODE (0..255)\n"
        "  reset              reset the radio\n"
        "  script [--g1] FILE run a script of control commands on the whole tool without a\n"
        "                     window (FILE - reads standard input); --g1 builds Tavrik-G1\n"
        "  diff [--g1] [--cfg FILE]\n"
        "                     read every readable register and page and compare them with\n"
        "                     the start-up image, or with the configuration FILE; exit 0\n"
        "                     when equal, 1 when they differ\n"
        "  export-c [--g1] CFG OUT.h\n"
        "                     write the configuration CFG as a C header of the register\n"
        "                     writes of \"Load All\"; needs no board\n"
        "\n"
        "Options:\n"
        "  --port PATH        use the device PATH, skip the scan\n"
        "  --trace FILE       write every frame and reply to FILE (not with diff)\n"
        "  --help             show this text; 'tavrik-cli COMMAND --help' shows one command\n"
        "  --version          show the version\n"
        "\n"
        "Numbers are decimal, or hex with a 0x prefix. Exit status: 0 success, 1 failed\n"
        "exchange or no board, 2 bad usage.\n");
}

Invocation parseCommandLine(const QStringList& arguments)
{
    const QString program = QStringLiteral("tavrik-cli");
    QCommandLineParser global;
    global.addOptions({PortOption, TraceOption, HelpOption, VersionOption});
    // The command and everything after it belong to the command.
    global.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    // The program name is put in front because the parser takes the first element as the program.
    if (!global.parse(QStringList{program} + arguments))
        return parseError(global);
    Invocation invocation;
    // Help or version given before the command wins, and nothing after it is examined.
    if (global.isSet(HelpOption)) {
        invocation.kind = Invocation::Kind::Help;
        invocation.text = globalHelp();
        return invocation;
    }
    if (global.isSet(VersionOption)) {
        invocation.kind = Invocation::Kind::Version;
        return invocation;
    }
    // The command name and everything after it, still unparsed.
    const QStringList rest = global.positionalArguments();
    if (rest.isEmpty())
        return usageError(QStringLiteral("no command given"));
    const Command* command = findCommand(rest.first());
    if (!command)
        return usageError(QStringLiteral("unknown command '%1'").arg(rest.first()));
    invocation.command = rest.first();

    // Its own options, and the global ones repeated after the command as before.
    QCommandLineParser own;
    // Port, trace, help and version are accepted after every command. Whether the command takes
    // --port or --trace is checked after parsing, while --g1 and --cfg are unknown options to
    // commands that lack their bits.
    own.addOptions({PortOption, TraceOption, HelpOption, VersionOption});
    if (command->options & G1)
        own.addOption(G1Option);
    if (command->options & Cfg)
        own.addOption(CfgOption);
    // Masking keeps an operand such as -5 from being read as an unknown option; the command's own
    // number check then rejects it.
    const MaskedNumbers ownArguments(rest.mid(1));
    if (!own.parse(QStringList{program} + ownArguments.masked))
        return parseError(own);
    if (own.isSet(HelpOption)) {
        invocation.kind = Invocation::Kind::Help;
        invocation.text = commandHelp(*command);
        return invocation;
    }
    if (own.isSet(VersionOption)) {
        invocation.kind = Invocation::Kind::Version;
        return invocation;
    }
    // An option after the command overrides the same option before it, and a masked negative value
    // is restored.
    invocation.port = own.isSet(PortOption) ? ownArguments.unmask(own.value(PortOption)) : global.value(PortOption);
    invocation.trace = own.isSet(TraceOption) ? ownArguments.unmask(own.value(TraceOption)) : global.value(TraceOption);
    // Rejects --port or --trace given on either side of the command's name when the command lacks
    // that bit.
    if (!invocation.port.isEmpty() && !(command->options & Port))
        return usageError(QStringLiteral("'%1' does not take --port").arg(invocation.command));
    if (!invocation.trace.isEmpty() && !(command->options & Trace))
        return usageError(QStringLiteral("'%1' does not take --trace").arg(invocation.command));
    // g1 and cfg are read only for commands that registered those options.
    invocation.g1 = (command->options & G1) && own.isSet(G1Option);
    invocation.cfg = (command->options & Cfg) ? ownArguments.unmask(own.value(CfgOption)) : QString();
    // The operands are the second parse's positional arguments, with negative numbers restored.
    invocation.operands = ownArguments.unmask(own.positionalArguments());
    return invocation;
}

} // namespace Tavrik::Cli
