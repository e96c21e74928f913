// "Load All" against the virtual board at line rate behind a USB serial adapter whose latency
// timer holds each reply until its next tick: the time against the adapter's latency.
// Usage: bench_adapter [MS...] (default 0 1 2 16; 0 is a board without an adapter).
#include "app/ScriptedShell.h"
#include "controls/Button.h"
#include "link/LowLatency.h"
#include "programs/Variants.h"
#include "support/SimProcess.h"
#include "tool/Tool.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace Tavrik;

namespace {

constexpr int Rounds = 3;

// The fastest of a few Load All runs (milliseconds) and the frames of one; -1 when the board is not found.
std::pair<double, int> loadAll(int adapterLatencyMs)
{
    Testing::SimProcess sim({"--line-rate", "--adapter-latency", QString::number(adapterLatencyMs)});
    if (!sim.started())
        return {-1, 0};
    App::ScriptedShell shell;
    Tavrik::Tool tool(Programs::g2Variant(), shell, Link::PortDirectory({sim.devicePath()}));
    tool.startUp(QCoreApplication::applicationDirPath());
    tool.controls().get<Controls::Button>("Cmd_AutoScan(0)").click();
    if (!tool.connection().F_OpenCommport)
        return {-1, 0};
    double best = 0;
    int frames = 0;
    for (int round = 0; round < Rounds; ++round) {
        const auto frames0 = sim.framesReceived().size();
        QElapsedTimer clock;
        clock.start();
        tool.controls().get<Controls::Button>("Cmd_loadall").click();
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        best = round == 0 ? ms : std::min(best, ms);
        frames = int(sim.framesReceived().size() - frames0);
    }
    return {best, frames};
}

// The cost of the low-latency set-up that every open of a port now runs, on a pty (where the
// driver has no serial flags and there is no adapter), against the open itself.
void openCost()
{
    Testing::SimProcess sim;
    Link::SerialLink link(Link::PortDirectory({sim.devicePath()}));
    constexpr int Opens = 2000;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < Opens; ++i) {
        link.open();
        link.close();
    }
    const double openClose = double(clock.nsecsElapsed()) / 1e3 / Opens;
    link.open();
    const int fd = int(::open(qPrintable(sim.devicePath()), O_RDWR | O_NOCTTY | O_NONBLOCK));
    Link::LowLatency lowLatency;
    clock.restart();
    for (int i = 0; i < Opens; ++i) {
        lowLatency.engage(fd, sim.devicePath());
        lowLatency.release();
    }
    const double setUp = double(clock.nsecsElapsed()) / 1e3 / Opens;
    ::close(fd);
    std::printf("low-latency set-up at open (pty): %.1f us of an open and close of %.1f us\n", setUp, openClose);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QList<int> latencies;
    for (const QString& arg : app.arguments().mid(1))
        latencies << arg.toInt();
    if (latencies.isEmpty())
        latencies = {0, 1, 2, 16};
    std::printf("Load All at line rate behind a USB adapter (fastest of %d runs)\n", Rounds);
    std::printf("%-18s %8s %12s %14s\n", "adapter latency", "frames", "Load All", "per exchange");
    for (const int latency : latencies) {
        const auto [ms, frames] = loadAll(latency);
        if (ms < 0) {
            std::fprintf(stderr, "no board found behind an adapter of %d ms\n", latency);
            return 1;
        }
        std::printf("%-18s %8d %9.0f ms %11.2f ms\n",
                    latency == 0 ? "none" : qPrintable(QStringLiteral("%1 ms").arg(latency)), frames, ms, ms / frames);
    }
    openCost();
    return 0;
}
