#pragma once
// The whole Tavrik-G2 tool without a window beside its own virtual board, as the headless
// benchmarks run it, and the process CPU clock they read.
#include "app/ScriptedShell.h"
#include "programs/Variants.h"
#include "support/SimProcess.h"
#include "tool/Tool.h"

#include <QCoreApplication>

#include <cstdio>
#include <ctime>

namespace Tavrik::Bench {

// CPU seconds of this process so far.
inline double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct HeadlessTool
{
    explicit HeadlessTool(const QStringList& simOptions)
        : sim(simOptions), tool(Programs::g2Variant(), shell, Link::PortDirectory({sim.devicePath()}))
    {
        tool.startUp(QCoreApplication::applicationDirPath());
    }

    // False, with a line on standard error, when the board did not start.
    bool started() const
    {
        if (!sim.started())
            std::fprintf(stderr, "zq740-sim did not start\n");
        return sim.started();
    }

    Testing::SimProcess sim;
    App::ScriptedShell shell;
    Tavrik::Tool tool;
};

} // namespace Tavrik::Bench
