#pragma once
// The receive poll's CPU share: "RX" in FIFO mode on an idle board (a board alone on its air, so no
// packet ever comes), Timer1 polling every 10 ms with its RSSI read on every fourth tick, measured
// over 3 s of the event loop.
#include "Figure.h"
#include "HeadlessTool.h"

#include "controls/Button.h"
#include "controls/OptionButton.h"
#include "link/StrobeCommands.h"
#include "packet/PacketState.h"
#include "tool/Tool.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

namespace Tavrik::Bench {

// The options of the idle board: alone on an air of its own.
inline QStringList idleBoardOptions()
{
    return {QStringLiteral("--air"), QStringLiteral("bench-poll-%1").arg(QCoreApplication::applicationPid())};
}

// Scans, starts RX as Init RF leaves the radio, measures and prints figure; 0 when all went well.
inline int measureReceivePoll(Tavrik::Tool& tool, const char* where, const char* figure)
{
    constexpr int MeasuredMs = 3000;
    tool.controls().get<Controls::Button>(QStringLiteral("Cmd_AutoScan(0)")).click();
    if (!tool.connection().F_OpenCommport) {
        std::fprintf(stderr, "the board was not found\n");
        return 1;
    }
    tool.strobes().markInitialised();
    tool.strobes().setRadioState(QStringLiteral("STB"));
    tool.controls().get<Controls::OptionButton>(QStringLiteral("Option_TestMode(2)")).select();
    tool.controls().get<Controls::Button>(QStringLiteral("Cmd_RxButton")).click();
    if (!tool.timers().Timer1.isEnabled()) {
        std::fprintf(stderr, "the receive poll did not start\n");
        return 1;
    }

    const auto sent = [&] { return tool.link().bytesSent(); };
    const qint64 sent0 = sent();
    QElapsedTimer clock;
    clock.start();
    const double cpu0 = cpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(MeasuredMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    const double cpu = cpuSeconds() - cpu0;
    const double wall = double(clock.nsecsElapsed()) / 1e9;
    tool.timers().Timer1_Off();

    // "$RC00\r" is 6 bytes: the polls that went out.
    const double polls = double(sent() - sent0) / 6.0;
    std::printf("receive poll on an idle board (%s): %.2f s, about %.0f reads (%.0f per second), %.3f s CPU, "
                "share %.4f (target < 0.05), received %d\n",
                where, wall, polls, polls / wall, cpu, cpu / wall, tool.packetState().RxCount);
    printFigure(figure, cpu / wall, "x", "<", 0.05);
    return tool.packetState().RxCount == 0 ? 0 : 1;
}

} // namespace Tavrik::Bench
