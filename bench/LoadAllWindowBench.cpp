// "Load All" in the real Tavrik-G2 main window (offscreen unless a platform is set) against the
// virtual board at line rate: "Auto Scan" then "Load All" pressed on their buttons, timed until the
// window is idle again, against the wire time and the minimal client replaying the same frames.
#include "LoadAllMeasure.h"

#include "WindowedTool.h"

#include "controls/Button.h"
#include "support/SimProcess.h"

#include <QAbstractButton>
#include <QApplication>

#include <cstdio>

using namespace Tavrik;

int main(int argc, char** argv)
{
    Bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    Testing::SimProcess sim({"--line-rate"});
    if (!sim.started()) {
        std::fprintf(stderr, "zq740-sim did not start\n");
        return 1;
    }
    Bench::WindowedTool windowed(Link::PortDirectory({sim.devicePath()}), QCoreApplication::applicationDirPath());
    Tavrik::Tool& tool = windowed.tool;
    Ui::MainWindow& window = windowed.window;

    const auto result = Bench::measureLoadAll(tool, sim, [&](const QString& name) {
        // The button the user presses; the control itself if the window has none by that name.
        if (auto* button = window.findChild<QAbstractButton*>(name))
            button->click();
        else
            tool.controls().get<Controls::Button>(name).click();
        QApplication::processEvents();
    });
    if (!result.ok)
        return 1;
    Bench::printLoadAll("window", result, 1.05, 1.02);
    std::printf("status \"%s\"\n", qPrintable(tool.reporting().status()));
    return 0;
}
