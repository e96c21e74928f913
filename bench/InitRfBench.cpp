// "Init. RF" headless against the virtual board at line rate: its time against the fixed waits plus
// the wire time of its frames, and the CPU time it takes against its wall time.
#include "Figure.h"
#include "HeadlessTool.h"

#include "app/Delay.h"
#include "controls/Button.h"
#include "link/StrobeCommands.h"
#include "rf/InitRf.h"
#include "trace/FrameTrace.h"

#include <QElapsedTimer>

#include <cstdio>

using namespace Tavrik;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Bench::HeadlessTool headless({"--line-rate"});
    if (!headless.started())
        return 1;
    Tavrik::Tool& tool = headless.tool;
    const auto click = [&tool](const char* name) {
        tool.controls().get<Controls::Button>(QString::fromLatin1(name)).click();
    };
    click("Cmd_AutoScan(0)");
    if (!tool.connection().F_OpenCommport) {
        std::fprintf(stderr, "no board found\n");
        return 1;
    }
    const qint64 frames0 = tool.frameTrace().recorded();
    const qint64 bytes0 = tool.link().bytesSent() + tool.link().bytesReceived();

    // The waits as they went, to tell their own overshoot from the time of the exchanges.
    double waited = 0;
    tool.initRf().setDelay([&waited](double wait) {
        QElapsedTimer timer;
        timer.start();
        App::DelaySeconds(wait);
        waited += double(timer.nsecsElapsed()) / 1e9;
    });
    QElapsedTimer clock;
    const double cpu0 = Bench::cpuSeconds();
    clock.start();
    click("Cmd_InitRF(1)");
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    const double cpu = Bench::cpuSeconds() - cpu0;

    const int frames = int(tool.frameTrace().recorded() - frames0);
    const qint64 bytes = tool.link().bytesSent() + tool.link().bytesReceived() - bytes0;
    const double wireSeconds = Bench::wireSeconds(bytes);
    const double yardstick = Rf::InitRf::TotalWaitSeconds + wireSeconds;
    std::printf("Init RF at line rate: %d frames, %lld bytes; %.1f ms measured, %.1f ms waits + %.1f ms wire time; "
                "the waits took %.1f ms; %.1f ms CPU\n",
                frames, bytes, seconds * 1e3, Rf::InitRf::TotalWaitSeconds * 1e3, wireSeconds * 1e3, waited * 1e3,
                cpu * 1e3);
    if (!tool.strobes().radio().F_InitCompleted || frames == 0) {
        std::fprintf(stderr, "Init RF did not complete\n");
        return 1;
    }
    Bench::printFigure("initrf_over_waits_and_wire", seconds / yardstick, "x", "<=", 1.05);
    Bench::printFigure("initrf_cpu_share", cpu / seconds, "x", "<", 0.10);
    return 0;
}
