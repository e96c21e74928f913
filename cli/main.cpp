// tavrik-cli: board commands, headless scripts and the firmware export on the tool's core.
#include "cli/BoardCli.h"
#include "cli/CommandLine.h"
#include "cli/DiffCommand.h"
#include "cli/ExportCommand.h"
#include "cli/ScriptRunner.h"
#include "cli/TraceWriter.h"
#include "programs/Variants.h"

#include <QCoreApplication>
#include <QFile>

namespace {

using Tavrik::Cli::Invocation;

// Takes exactly one operand, the script path or "-" for standard input. The trace file is opened
// before the runner is built, so a bad trace path fails with BadUsage before any script line runs.
int runScript(const Invocation& invocation, QTextStream& out, QTextStream& err)
{
    if (invocation.operands.size() != 1) {
        err << "tavrik-cli: script takes [--g1] FILE (or - for standard input)\n";
        return Tavrik::Cli::BadUsage;
    }
    const QString& path = invocation.operands.first();
    QFile file;
    // For "-" the QFile wraps the already open stdin; otherwise the comma expression sets the file
    // name before opening it.
    const bool opened = path == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                   : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened) {
        err << "tavrik-cli: cannot read " << path << ": " << file.errorString() << "\n";
        return Tavrik::Cli::BadUsage;
    }
    Tavrik::Cli::TraceWriter trace;
    if (!invocation.trace.isEmpty() && !trace.open(invocation.trace)) {
        err << "tavrik-cli: cannot write the trace " << invocation.trace << ": " << trace.error() << "\n";
        return Tavrik::Cli::BadUsage;
    }
    QTextStream script(&file);
    Tavrik::Cli::ScriptRunner runner(
        invocation.g1 ? Tavrik::Programs::g1Variant() : Tavrik::Programs::g2Variant(), out, err);
    // Attached to the link of the runner's own tool, so every exchange the script causes reaches
    // the trace.
    if (!invocation.trace.isEmpty())
        trace.attach(runner.tool().link());
    const int code = runner.run(script);
    if (!invocation.trace.isEmpty() && !trace.finish()) {
        err << "tavrik-cli: the trace " << invocation.trace << " is incomplete: " << trace.error() << "\n";
        // A broken trace turns an otherwise successful run into Failed, but a script's own error
        // code, such as 2 from its first bad line, is kept as it stands.
        return code == Tavrik::Cli::Success ? Tavrik::Cli::Failed : code;
    }
    return code;
}

// Help, version and usage errors are answered here. For Run, the command name picks the path:
// script, export-c and diff have their own, and anything else goes to BoardCli with the command
// name put back in front of its operands.
int dispatch(const Invocation& invocation, QTextStream& out, QTextStream& err)
{
    switch (invocation.kind) {
    case Invocation::Kind::Help:
        out << invocation.text;
        return Tavrik::Cli::Success;
    case Invocation::Kind::Version:
        out << "tavrik-cli 2020.08.07\n";
        return Tavrik::Cli::Success;
    case Invocation::Kind::UsageError:
        err << "tavrik-cli: " << invocation.text << "\nTry 'tavrik-cli --help'.\n";
        return Tavrik::Cli::BadUsage;
    case Invocation::Kind::Run:
        break;
    }
    if (invocation.command == QLatin1String("script"))
        return runScript(invocation, out, err);
    // Commands that talk to no board leave a trace of no exchange.
    const bool boardless = invocation.command == QLatin1String("export-c") || invocation.command == QLatin1String("ports");
    if (boardless && !invocation.trace.isEmpty()) {
        Tavrik::Cli::TraceWriter trace;
        // Opening and at once finishing leaves a file that holds only the header line.
        if (!trace.open(invocation.trace) || !trace.finish()) {
            err << "tavrik-cli: cannot write the trace " << invocation.trace << ": " << trace.error() << "\n";
            return Tavrik::Cli::BadUsage;
        }
    }
    if (invocation.command == QLatin1String("export-c"))
        return Tavrik::Cli::runExportC(invocation.operands, invocation.g1, out, err);
    if (invocation.command == QLatin1String("diff")) {
        // diff takes no operands; its inputs come only from the options.
        if (!invocation.operands.isEmpty()) {
            err << "tavrik-cli: diff takes [--g1] [--cfg FILE]\nTry 'tavrik-cli --help'.\n";
            return Tavrik::Cli::BadUsage;
        }
        return Tavrik::Cli::runDiff(invocation.port, invocation.cfg, invocation.g1, out, err);
    }
    Tavrik::Cli::BoardCli cli(out, err);
    return cli.run(QStringList{invocation.command} + invocation.operands, invocation.port, invocation.trace);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // mid(1) drops the program name before parsing.
    const int code = dispatch(Tavrik::Cli::parseCommandLine(app.arguments().mid(1)), out, err);
    out.flush();
    err.flush();
    return code;
}
