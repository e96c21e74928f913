// The CPU share of the receive poll headless. Target: under 5 % of one core.
#include "ReceivePollMeasure.h"

#include <QCoreApplication>

using namespace Tavrik;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Bench::HeadlessTool headless(Bench::idleBoardOptions());
    if (!headless.started())
        return 1;
    return Bench::measureReceivePoll(headless.tool, "headless", "receive_poll_cpu_share");
}
