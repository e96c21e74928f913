#pragma once
// One timed "Load All" against a private virtual board at line rate, with the minimal client's
// replay of the very same frames on its own board as the yardstick.
#include <QString>

#include <functional>

namespace Tavrik {
class Tool;
}
namespace Tavrik::Testing {
class SimProcess;
}

namespace Tavrik::Bench {

struct LoadAllResult
{
    bool ok = false;
    int frames = 0;
    long long bytes = 0;
    double seconds = 0;        // the click, as the program runs it
    double wireSeconds = 0;    // the byte time of every frame and reply at 57600 baud
    double clientSeconds = 0;  // the minimal client over the same frames; 0 when it failed
};

// Clicks "Auto Scan" then, timed, "Load All" through `click` (which presses a button by its control
// name and returns when the program is idle again).
LoadAllResult measureLoadAll(Tool& tool, Testing::SimProcess& sim, const std::function<void(const QString&)>& click);

// Prints the result and its figures, named "loadall_<prefix>_over_wire" and "..._over_client".
void printLoadAll(const char* prefix, const LoadAllResult& result, double overWireTarget, double overClientTarget);

} // namespace Tavrik::Bench
