// "Load All" headless against the virtual board at line rate: measured time against the wire time of
// its frames and against the minimal client replaying the same frames.
#include "HeadlessTool.h"
#include "LoadAllMeasure.h"

#include "controls/Button.h"

#include <cstdio>

using namespace Tavrik;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Bench::HeadlessTool headless({"--line-rate"});
    if (!headless.started())
        return 1;
    Testing::SimProcess& sim = headless.sim;
    Tavrik::Tool& tool = headless.tool;
    const auto result = Bench::measureLoadAll(tool, sim, [&tool](const QString& name) {
        tool.controls().get<Controls::Button>(name).click();
    });
    if (!result.ok)
        return 1;
    Bench::printLoadAll("headless", result, 1.05, 1.02);
    std::printf("status \"%s\"\n", qPrintable(tool.reporting().status()));
    return 0;
}
