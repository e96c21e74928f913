// tavrik-cli: board commands and headless scripts on the tool's core.
#include "cli/BoardCli.h"
#include "cli/DiffCommand.h"
#include "cli/ScriptRunner.h"
#include "programs/Variants.h"

#include <QFile>

#include <QCoreApplication>

namespace {

const char* const helpText =
    "Usage: tavrik-cli [--port PATH] COMMAND [OPERANDS]\n"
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
    "  diff [--g1] [--cfg FILE]\n"
    "                     read every readable register and page and compare them with\n"
    "                     the start-up image, or with the configuration FILE; exit 0\n"
    "                     when equal, 1 when they differ\n"
    "  script [--g1] FILE run a script of control commands on the whole tool without a\n"
    "                     window (FILE - reads standard input); --g1 builds Tavrik-G1\n"
    "\n"
    "Options:\n"
    "  --port PATH        use the device PATH, skip the scan\n"
    "  --help             show this text\n"
    "  --version          show the version\n"
    "\n"
    "Numbers are decimal, or hex with a 0x prefix. Exit status: 0 success, 1 failed\n"
    "exchange or no board, 2 bad usage.\n";

int runDiffCommand(QStringList args, const QString& port, QTextStream& out, QTextStream& err)
{
    const bool g1 = args.removeAll(QStringLiteral("--g1")) > 0;
    QString cfg;
    if (const qsizetype at = args.indexOf(QStringLiteral("--cfg")); at >= 0) {
        if (at + 1 >= args.size()) {
            err << "tavrik-cli: --cfg needs a file\nTry 'tavrik-cli --help'.\n";
            return Tavrik::Cli::BadUsage;
        }
        cfg = args.at(at + 1);
        args.remove(at, 2);
    }
    if (!args.isEmpty()) {
        err << "tavrik-cli: diff takes [--g1] [--cfg FILE]\nTry 'tavrik-cli --help'.\n";
        return Tavrik::Cli::BadUsage;
    }
    return Tavrik::Cli::runDiff(port, cfg, g1, out, err);
}

int runScript(QStringList args, QTextStream& out, QTextStream& err)
{
    const bool g1 = args.removeAll(QStringLiteral("--g1")) > 0;
    if (args.size() != 1) {
        err << "tavrik-cli: script takes [--g1] FILE (or - for standard input)\n";
        return Tavrik::Cli::BadUsage;
    }
    QFile file;
    const bool opened = args.first() == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                           : (file.setFileName(args.first()), file.open(QIODevice::ReadOnly));
    if (!opened) {
        err << "tavrik-cli: cannot read " << args.first() << ": " << file.errorString() << "\n";
        return Tavrik::Cli::BadUsage;
    }
    QTextStream script(&file);
    Tavrik::Cli::ScriptRunner runner(g1 ? Tavrik::Programs::g1Variant() : Tavrik::Programs::g2Variant(), out, err);
    return runner.run(script);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    if (!args.isEmpty() && args.first() == QLatin1String("script"))
        return runScript(args.mid(1), out, err);
    QString port;
    QStringList operands;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            out << helpText;
            return 0;
        }
        if (arg == QLatin1String("--version")) {
            out << "tavrik-cli 2020.08.07\n";
            return 0;
        }
        if (arg == QLatin1String("--port")) {
            if (i + 1 >= args.size()) {
                err << "tavrik-cli: --port needs a device path\nTry 'tavrik-cli --help'.\n";
                return Tavrik::Cli::BadUsage;
            }
            port = args.at(++i);
            continue;
        }
        if (operands.isEmpty() && arg == QLatin1String("diff"))
            return runDiffCommand(args.mid(i + 1), port, out, err);
        if (arg.startsWith(QLatin1String("--"))) {
            err << "tavrik-cli: unknown option '" << arg << "'\nTry 'tavrik-cli --help'.\n";
            return Tavrik::Cli::BadUsage;
        }
        operands << arg;
    }
    Tavrik::Cli::BoardCli cli(out, err);
    const int code = cli.run(operands, port);
    out.flush();
    err.flush();
    return code;
}
