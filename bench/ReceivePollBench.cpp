// The CPU share of the receive poll: "RX" in FIFO mode on an idle board (a board alone on its air,
// so no packet ever comes), Timer1 polling every 10 ms with its RSSI read on every fourth tick.
// Target: under 5 % of one core.
#include "Figure.h"
#include "HeadlessTool.h"

#include "app/ScriptedShell.h"
#include "controls/Button.h"
#include "controls/OptionButton.h"
#include "link/StrobeCommands.h"
#include "packet/PacketState.h"
#include "programs/Variants.h"
#include "support/SimProcess.h"
#include "tool/Tool.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <ctime>

using namespace Tavrik;

namespace {


constexpr int MeasuredMs = 3000;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString air = QStringLiteral("bench-poll-%1").arg(QCoreApplication::applicationPid());
    Bench::HeadlessTool headless({"--air", air});
    if (!headless.started())
        return 1;
    Tavrik::Tool& tool = headless.tool;
    tool.controls().get<Controls::Button>(QStringLiteral("Cmd_AutoScan(0)")).click();
    if (!tool.connection().F_OpenCommport) {
        std::fprintf(stderr, "the board was not found\n");
        return 1;
    }
    // As Init RF leaves the radio.
    tool.strobes().markInitialised();
    tool.strobes().setRadioState(QStringLiteral("STB"));
    tool.controls().get<Controls::OptionButton>(QStringLiteral("Option_TestMode(2)")).select();
    tool.controls().get<Controls::Button>(QStringLiteral("Cmd_RxButton")).click();
    if (!tool.timers().Timer1.isEnabled()) {
        std::fprintf(stderr, "the receive poll did not start\n");
        return 1;
    }

    const auto frames = [&] { return tool.link().bytesSent(); };
    const qint64 sent0 = frames();
    QElapsedTimer clock;
    clock.start();
    const double cpu0 = Bench::cpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(MeasuredMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    const double cpu = Bench::cpuSeconds() - cpu0;
    const double wall = double(clock.nsecsElapsed()) / 1e9;
    tool.timers().Timer1_Off();

    // "$RC00\r" is 6 bytes: the polls that went out.
    const double polls = double(frames() - sent0) / 6.0;
    std::printf("receive poll on an idle board: %.2f s, about %.0f reads (%.0f per second), %.3f s CPU, "
                "share %.4f (target < 0.05), received %d\n",
                wall, polls, polls / wall, cpu, cpu / wall, tool.packetState().RxCount);
    Bench::printFigure("receive_poll_cpu_share", cpu / wall, "x", "<", 0.05);
    return tool.packetState().RxCount == 0 ? 0 : 1;
}
