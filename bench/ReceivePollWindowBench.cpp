// The CPU share of the receive poll in the real Tavrik-G2 main window (offscreen unless a platform
// is set): the poll, the status bar, the RSSI labels and chart as the user sees them.
#include "ReceivePollMeasure.h"
#include "WindowedTool.h"

#include "support/SimProcess.h"

using namespace Tavrik;

int main(int argc, char** argv)
{
    Bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    Testing::SimProcess sim(Bench::idleBoardOptions());
    if (!sim.started()) {
        std::fprintf(stderr, "zq740-sim did not start\n");
        return 1;
    }
    Bench::WindowedTool windowed(Link::PortDirectory({sim.devicePath()}), QCoreApplication::applicationDirPath());
    return Bench::measureReceivePoll(windowed.tool, "window", "receive_poll_window_cpu_share");
}
