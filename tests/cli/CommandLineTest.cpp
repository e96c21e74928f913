// tavrik-cli's arguments: commands, options before and after the command, help per command, and
// the messages and exit codes of bad usage.
#include "CliRun.h"
#include "cli/CommandLine.h"
#include "support/QtPrinters.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Tavrik;
using Cli::Invocation;
using Kind = Cli::Invocation::Kind;

TEST(CommandLine, OptionsStandBeforeOrAfterTheCommand)
{
    struct Case
    {
        QStringList arguments;
        QString command;
        QStringList operands;
        QString port;
        QString trace;
        bool g1;
        QString cfg;
    };
    // The options are read wherever they stand, and "--trace=t.txt" acts as "--trace t.txt". A
    // "--" is not kept as an operand, and a dash followed by a digit, as in -1 and -3, is kept as
    // an operand.
    const Case cases[] = {
        {{"--port", "/dev/x", "read", "0x1E"}, "read", {"0x1E"}, "/dev/x", "", false, ""},
        {{"read", "0x1E", "--port", "/dev/x"}, "read", {"0x1E"}, "/dev/x", "", false, ""},
        {{"--trace", "t.txt", "write", "1", "2"}, "write", {"1", "2"}, "", "t.txt", false, ""},
        {{"write", "--trace=t.txt", "1", "2"}, "write", {"1", "2"}, "", "t.txt", false, ""},
        {{"script", "run.txt", "--g1"}, "script", {"run.txt"}, "", "", true, ""},
        {{"script", "-"}, "script", {"-"}, "", "", false, ""},
        {{"--trace", "t", "script", "--g1", "-"}, "script", {"-"}, "", "t", true, ""},
        {{"diff", "--cfg", "a.cfg", "--g1"}, "diff", {}, "", "", true, "a.cfg"},
        {{"--port", "/dev/x", "diff"}, "diff", {}, "/dev/x", "", false, ""},
        {{"export-c", "--g1", "a.cfg", "a.h"}, "export-c", {"a.cfg", "a.h"}, "", "", true, ""},
        {{"ports"}, "ports", {}, "", "", false, ""},
        {{"--", "scan"}, "scan", {}, "", "", false, ""},
        // A negative number is a (bad) operand, as it always was.
        {{"write", "0x15", "-1"}, "write", {"0x15", "-1"}, "", "", false, ""},
        {{"strobe", "-3", "--port", "/dev/x"}, "strobe", {"-3"}, "/dev/x", "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // This parses the arguments only and runs nothing.
        const Invocation invocation = Cli::parseCommandLine(c.arguments);
        // On a wrong kind, the parser's message is printed to show why.
        EXPECT_EQ(invocation.kind, Kind::Run) << invocation.text.toStdString();
        EXPECT_EQ(invocation.command, c.command);
        EXPECT_EQ(invocation.operands, c.operands);
        EXPECT_EQ(invocation.port, c.port);
        EXPECT_EQ(invocation.trace, c.trace);
        EXPECT_EQ(invocation.g1, c.g1);
        EXPECT_EQ(invocation.cfg, c.cfg);
    }
}

TEST(CommandLine, BadUsageIsNamedInTheProgramsWords)
{
    // "-x" is an unknown option, while "-1" elsewhere is an operand. --g1 is refused for read, and
    // --port or --trace is refused for a command that does not take it, even though it is a known
    // option.
    const std::pair<QStringList, QString> cases[] = {
        {{}, "no command given"},
        {{"frob"}, "unknown command 'frob'"},
        {{"--bogus", "scan"}, "unknown option '--bogus'"},
        {{"read", "-x", "1"}, "unknown option '-x'"},
        {{"read", "--g1", "1"}, "unknown option '--g1'"},
        {{"--port"}, "--port needs a device path"},
        {{"read", "0x1E", "--port"}, "--port needs a device path"},
        {{"scan", "--trace"}, "--trace needs a file path"},
        {{"diff", "--cfg"}, "--cfg needs a file"},
        {{"--port", "/dev/x", "script", "-"}, "'script' does not take --port"},
        {{"diff", "--trace", "t"}, "'diff' does not take --trace"},
    };
    for (const auto& [arguments, message] : cases) {
        const Invocation invocation = Cli::parseCommandLine(arguments);
        EXPECT_EQ(invocation.kind, Kind::UsageError) << arguments.join(' ').toStdString();
        EXPECT_EQ(invocation.text, message) << arguments.join(' ').toStdString();
    }
}

TEST(CommandLine, HelpAndVersionWinWhereverTheyStand)
{
    EXPECT_EQ(Cli::parseCommandLine({"--help"}).text, Cli::globalHelp());
    // Help given before a command still yields the global help, not the command's own.
    EXPECT_EQ(Cli::parseCommandLine({"-h", "read", "1"}).text, Cli::globalHelp());
    EXPECT_EQ(Cli::parseCommandLine({"--version"}).kind, Kind::Version);
    // --version wins even after the command and its operands.
    EXPECT_EQ(Cli::parseCommandLine({"read", "1", "--version"}).kind, Kind::Version);
    const std::pair<QString, QString> usages[] = {
        {"ports", "Usage: tavrik-cli [--port PATH] [--trace FILE] ports\n"},
        {"scan", "Usage: tavrik-cli [--port PATH] [--trace FILE] scan\n"},
        {"read", "Usage: tavrik-cli [--port PATH] [--trace FILE] read ADDR\n"},
        {"write", "Usage: tavrik-cli [--port PATH] [--trace FILE] write ADDR VALUE\n"},
        {"strobe", "Usage: tavrik-cli [--port PATH] [--trace FILE] strobe CODE\n"},
        {"reset", "Usage: tavrik-cli [--port PATH] [--trace FILE] reset\n"},
        {"script", "Usage: tavrik-cli [--trace FILE] script [--g1] FILE\n"},
        {"diff", "Usage: tavrik-cli [--port PATH] diff [--g1] [--cfg FILE]\n"},
        {"export-c", "Usage: tavrik-cli [--trace FILE] export-c [--g1] CFG OUT.h\n"},
    };
    // Each command's help opens with its usage line, and the global help lists each command on a
    // line indented by two spaces.
    for (const auto& [command, usage] : usages) {
        const Invocation help = Cli::parseCommandLine({command, "--help"});
        EXPECT_EQ(help.kind, Kind::Help);
        EXPECT_TRUE(help.text.startsWith(usage)) << help.text.toStdString();
        EXPECT_TRUE(Cli::globalHelp().contains("\n  " + command)) << command.toStdString() << " is listed";
    }
    EXPECT_TRUE(Cli::parseCommandLine({"diff", "-h"}).text.contains("  --cfg FILE "));
    // Read's help does not mention --g1, an option read refuses.
    EXPECT_FALSE(Cli::parseCommandLine({"read", "-h"}).text.contains("--g1"));
}

TEST(CommandLine, TheProgramKeepsItsMessagesAndExitCodes)
{
    // The built program prints usage errors to standard error, followed by a "Try" line, and exits
    // with 2.
    const Tavrik::Testing::CliResult none = Testing::runCli({});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_EQ(none.err, "tavrik-cli: no command given\nTry 'tavrik-cli --help'.\n");
    const Tavrik::Testing::CliResult option = Testing::runCli({"--bogus"});
    EXPECT_EQ(option.exitCode, 2);
    EXPECT_EQ(option.err, "tavrik-cli: unknown option '--bogus'\nTry 'tavrik-cli --help'.\n");
    // The value 300 is refused for the register as bad usage.
    const Tavrik::Testing::CliResult value = Testing::runCli({"--port", "/dev/null", "write", "0x15", "300"});
    EXPECT_EQ(value.exitCode, 2);
    EXPECT_EQ(value.err, "tavrik-cli: bad value '300' for register 0x15\nTry 'tavrik-cli --help'.\n");
    // "-1" passes the parser as an operand and is then refused as a register address, with the
    // allowed range given.
    const Tavrik::Testing::CliResult negative = Testing::runCli({"--port", "/dev/null", "read", "-1"});
    EXPECT_EQ(negative.exitCode, 2);
    EXPECT_EQ(negative.err, "tavrik-cli: bad register address '-1' (0 to 63, or 0x00 to 0x3F)\nTry 'tavrik-cli --help'.\n");
    const Tavrik::Testing::CliResult help = Testing::runCli({"write", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: tavrik-cli [--port PATH] [--trace FILE] write ADDR VALUE\n"));
    const Tavrik::Testing::CliResult version = Testing::runCli({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "tavrik-cli 2020.08.07\n");
    // A script with no file exits with 2, and this message has no "Try" line.
    const Tavrik::Testing::CliResult script = Testing::runCli({"script"});
    EXPECT_EQ(script.exitCode, 2);
    EXPECT_EQ(script.err, "tavrik-cli: script takes [--g1] FILE (or - for standard input)\n");
    // The message names the path, and the reason follows the colon.
    const Tavrik::Testing::CliResult missing = Testing::runCli({"export-c", "/nonexistent/a.cfg", "a.h"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.startsWith("tavrik-cli: cannot read /nonexistent/a.cfg: ")) << missing.err.toStdString();
}

TEST(CommandLine, AConfigurationThatIsNoRegularFileIsRefusedWithoutBlocking)
{
    // A named pipe nobody writes to would block the reading for ever.
    QTemporaryDir dir;
    const QString pipe = dir.filePath("a.cfg");
    // The POSIX named pipe is created readable and writable by the owner only.
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    // Both export-c and diff --cfg read a configuration. Each must refuse the pipe instead of
    // blocking, which would leave runCli waiting for its 60 seconds.
    for (const QStringList& arguments : {QStringList{"export-c", pipe, dir.filePath("a.h")},
                                         QStringList{"--port", "/dev/null", "diff", "--cfg", pipe}}) {
        const Testing::CliResult result = Testing::runCli(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(' ').toStdString();
        // The refusal has no "Try" line and ends at the reason.
        EXPECT_EQ(result.err, "tavrik-cli: cannot read " + pipe + ": not a regular file\n") << arguments.join(' ').toStdString();
    }
}
