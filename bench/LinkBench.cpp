// Link throughput against the virtual board at line rate, and the CPU cost of a silent wait.
#include "Figure.h"
#include "HeadlessTool.h"

#include "link/BoardCommands.h"
#include "support/SimProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <ctime>

using namespace Tavrik;

namespace {


// Times 170 register writes at line rate against the wire time of the bytes sent and received.
// Returns 1 if the board does not start, the port does not open, or any write fails.
int writeThroughput()
{
    Testing::SimProcess sim({"--line-rate"});
    if (!sim.started()) {
        std::fprintf(stderr, "zq740-sim did not start\n");
        return 1;
    }
    Link::SerialLink link(Link::PortDirectory({sim.devicePath()}));
    Link::BoardCommands commands(link);
    link.setPortNumber(1);
    if (!link.open()) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(link.openError()));
        return 1;
    }
    // The byte counters are read after this exchange, so the warm-up adds to neither the time nor
    // the bytes.
    commands.TestDevice();  // warm-up, not counted
    const qint64 sent0 = link.bytesSent();
    const qint64 received0 = link.bytesReceived();
    constexpr int writes = 170;
    int failures = 0;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < writes; ++i)
        failures += commands.WriteControlRegister(i % 64, i & 0xFF) ? 0 : 1;
    const double measured = double(clock.nsecsElapsed()) / 1e9;
    const qint64 bytes = (link.bytesSent() - sent0) + (link.bytesReceived() - received0);
    // At 10 bits a byte and 57600 baud, 1152 bytes take 0.2 s.
    const double wire = Bench::wireSeconds(bytes);
    std::printf("WriteControlRegister x%d at line rate: %.1f ms measured, %.1f ms wire time (%lld bytes), "
                "ratio %.3f (target <= 1.05), %d failed\n",
                writes, measured * 1e3, wire * 1e3, static_cast<long long>(bytes), measured / wire, failures);
    Bench::printFigure("link_writes_over_wire", measured / wire, "x", "<=", 1.05);
    return failures == 0 ? 0 : 1;
}

// Against a board started with "--silent", each write waits without traffic, so the CPU time per
// write is the cost of waiting. Returns 1 only when the board or the port fails. The target result
// appears only in the figure line.
int silentWaitCpu()
{
    Testing::SimProcess sim({"--silent"});
    Link::SerialLink link(Link::PortDirectory({sim.devicePath()}));
    Link::BoardCommands commands(link);
    link.setPortNumber(1);
    if (!sim.started() || !link.open())
        return 1;
    constexpr int waits = 10;
    QElapsedTimer clock;
    clock.start();
    const double cpu0 = Bench::cpuSeconds();
    for (int i = 0; i < waits; ++i)
        commands.WriteControlRegister(0x01, 0x60);
    // The average CPU time per write over the 10 waits.
    const double cpu = (Bench::cpuSeconds() - cpu0) / waits;
    std::printf("silent 50 ms wait: %.1f ms elapsed, %.3f ms CPU (target < 1 ms)\n",
                double(clock.elapsed()) / waits, cpu * 1e3);
    Bench::printFigure("silent_wait_cpu_ms", cpu * 1e3, "ms", "<", 1);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int throughput = writeThroughput();
    const int wait = silentWaitCpu();
    // Both parts always run. OR-ing their 0 or 1 codes exits with 1 if either failed.
    return throughput | wait;
}
