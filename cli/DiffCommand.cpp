/*
 * runDiff ignores every argument, writes that diff is not available to err, and returns BadUsage.
 */
#include "cli/DiffCommand.h"

#include "cli/BoardCli.h"

namespace Tavrik::Cli {

int runDiff(const QString& port, const QString& cfgPath, bool g1, QTextStream& out, QTextStream& err)
{
    Q_UNUSED(port);
    Q_UNUSED(cfgPath);
    Q_UNUSED(g1);
    Q_UNUSED(out);
    err << "tavrik-cli: diff is not available\n";
    return BadUsage;
}

} // namespace Tavrik::Cli
