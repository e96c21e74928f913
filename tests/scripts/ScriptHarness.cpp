/*
 * Runs a script through a ScriptRunner built for the G1 or G2 variant, with stdout gathered into a
 * string split into non-empty lines. COM1 and the rest are given through TAVRIK_PORTS, which is
 * set only while the runner is built and run.
 */
#include "ScriptHarness.h"

#include "cli/ScriptRunner.h"
#include "programs/Variants.h"

namespace Tavrik::Testing {

ScriptHarness::ScriptHarness(QStringList ports, const QStringList& simOptions)
    : m_sim(std::make_unique<SimProcess>(simOptions)), m_ports(std::move(ports))
{
    // replaceInStrings swaps every "SIM" substring, so the default list {"SIM"} becomes the
    // simulated board's device path.
    m_ports.replaceInStrings(QStringLiteral("SIM"), m_sim->devicePath());
}

ScriptResult ScriptHarness::run(const QString& script, bool g1)
{
    qputenv("TAVRIK_PORTS", m_ports.join(QLatin1Char(',')).toLocal8Bit());
    QString output;
    QTextStream out(&output);
    QTextStream err(stderr);
    QString text = script;
    QTextStream in(&text);
    ScriptResult result;
    {
        Cli::ScriptRunner runner(g1 ? Programs::g1Variant() : Programs::g2Variant(), out, err);
        result.exitCode = runner.run(in);
    }
    qunsetenv("TAVRIK_PORTS");
    out.flush();
    result.output = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return result;
}

} // namespace Tavrik::Testing
