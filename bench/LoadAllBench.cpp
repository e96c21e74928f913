// "Load All" against the virtual board at line rate: measured time against the wire time of its frames.
#include "app/ScriptedShell.h"
#include "tool/Tool.h"
#include "controls/Button.h"
#include "programs/Variants.h"
#include "support/SimProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace Tavrik;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Testing::SimProcess sim({"--line-rate"});
    if (!sim.started()) {
        std::fprintf(stderr, "zq740-sim did not start\n");
        return 1;
    }
    App::ScriptedShell shell;
    Tavrik::Tool tool(Programs::g2Variant(), shell, Link::PortDirectory({sim.devicePath()}));
    tool.startUp(QCoreApplication::applicationDirPath());
    tool.controls().get<Controls::Button>("Cmd_AutoScan(0)").click();
    if (!tool.connection().F_OpenCommport) {
        std::fprintf(stderr, "no board found\n");
        return 1;
    }
    const qint64 sent0 = tool.link().bytesSent();
    const qint64 received0 = tool.link().bytesReceived();
    const int frames0 = int(sim.framesReceived().size());
    QElapsedTimer clock;
    clock.start();
    tool.controls().get<Controls::Button>("Cmd_loadall").click();
    const double measured = double(clock.nsecsElapsed()) / 1e9;
    const qint64 bytes = (tool.link().bytesSent() - sent0) + (tool.link().bytesReceived() - received0);
    const double wire = double(bytes) * 10.0 / 57600.0;
    const int frames = int(sim.framesReceived().size()) - frames0;
    std::printf("Load All at line rate: %d frames, %.1f ms measured, %.1f ms wire time (%lld bytes), ratio %.3f "
                "(target <= 1.05); status \"%s\"\n",
                frames, measured * 1e3, wire * 1e3, static_cast<long long>(bytes), measured / wire,
                qPrintable(tool.reporting().status()));
    return 0;
}
