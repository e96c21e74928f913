#include "cli/DiffCommand.h"

#include "app/ScriptedShell.h"
#include "cli/BoardCli.h"
#include "compare/ChipCompare.h"
#include "fields/FieldEditor.h"
#include "files/ConfigFile.h"
#include "link/AutoScan.h"
#include "programs/Variants.h"
#include "tool/Tool.h"

#include <QCoreApplication>

namespace Tavrik::Cli {

int runDiff(const QString& port, const QString& cfgPath, bool g1, QTextStream& out, QTextStream& err)
{
    // Message boxes are kept: the refusals of a scan or of a file tell why it stopped.
    QStringList boxes;
    App::ScriptedShell shell([&boxes](const QString& line) { boxes << line; });
    const auto tellBoxes = [&boxes, &err] {
        for (const QString& line : boxes)
            err << line << '\n';
        err.flush();
    };
    const auto ports = port.isEmpty() ? Link::PortDirectory::fromEnvironment() : Link::PortDirectory(QStringList{port});
    Tavrik::Tool tool(g1 ? Programs::g1Variant() : Programs::g2Variant(), shell, ports);
    tool.startUp(QCoreApplication::applicationDirPath());

    Compare::ChipCompare compare(tool.registers(), tool.fields().catalogue(), tool.connection(), tool.shell(),
                                 tool.reporting(), tool.commands(), tool.pageWriter(), tool.dispatcher());
    if (!cfgPath.isEmpty()) {
        // Checked before the board is touched, so a bad file is a usage error with nothing sent.
        QString error;
        if (!compare.openConfig(cfgPath, error)) {
            err << "tavrik-cli: cannot read " << error << '\n';
            err.flush();
            return BadUsage;
        }
        // The image becomes the file's, as "Open" makes it.
        if (!tool.configFile().openConfigFile(cfgPath)) {
            tellBoxes();
            return BadUsage;
        }
        compare.closeConfig();
    }

    tool.autoScan().Cmd_AutoScan_Click();
    if (!tool.connection().F_OpenCommport) {
        tellBoxes();
        err << "tavrik-cli: " << tool.reporting().status() << '\n';
        err.flush();
        return Failed;
    }
    compare.readAll();
    const int differences = compare.differenceCount();
    const int failed = compare.failedReads();
    if (differences > 0 || failed > 0) {
        for (const QString& line : compare.tableLines())
            out << line << '\n';
    }
    out << differences << " of " << compare.rows().size() << " registers and pages differ";
    if (failed > 0)
        out << ", " << failed << " reads failed";
    out << '\n';
    out.flush();
    return differences > 0 || failed > 0 ? Failed : Success;
}

} // namespace Tavrik::Cli
