#pragma once
// Runs a headless script on the whole tool against private virtual boards.
#include "support/QtPrinters.h"
#include "support/SimProcess.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace Tavrik::Testing {

struct ScriptResult
{
    int exitCode = 0;
    QStringList output;  // stdout lines
};

class ScriptHarness
{
public:
    // ports: device paths of COM1.. ; "SIM" stands for the harness's board.
    explicit ScriptHarness(QStringList ports = {QStringLiteral("SIM")}, const QStringList& simOptions = {});

    ScriptResult run(const QString& script, bool g1 = false);
    SimProcess& sim() { return *m_sim; }
    // Frames the board received, "\r" written out as in the trace.
    QStringList frames() const { return m_sim->framesReceived(); }

private:
    std::unique_ptr<SimProcess> m_sim;
    QStringList m_ports;
};

} // namespace Tavrik::Testing
