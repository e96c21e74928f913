// UpdateReg over two alternating images in which every field changes: time per refresh (target under
// 10 ms) and the handler runs, stores and frequency-plan runs one refresh sets off.
#include "Figure.h"

#include "app/ScriptedShell.h"
#include "tool/ControlDeclarations.h"
#include "tool/Tool.h"
#include "controls/ControlSet.h"
#include "programs/Variants.h"
#include "fields/FieldEditor.h"
#include "registers/RegisterFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

using namespace Tavrik;

// Returns 1 at the first timed refresh that leaves registers.Value different from the image it
// wrote; otherwise prints both sets of timings and returns 0.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Controls::ControlSet controls(controlDeclarations(App::Board::G2));
    Registers::RegisterFile registers(App::Board::G2);
    // stores counts each call the register file makes to its list refresher; the int argument is
    // ignored.
    long stores = 0;
    registers.setListRefresher([&stores](int) { ++stores; });
    Fields::FieldEditor editor(controls, registers);
    long planRuns = 0;
    // planRuns counts each request the editor makes to update the frequency plan.
    editor.setUpdateFrequencyPlan([&planRuns] { ++planRuns; });
    editor.initialiseControls();

    // Start-up leaves every field at 0; the other image sets every bit a field covers.
    std::array<int, Registers::RegisterCount> allSet{};
    // allClear stays all zero. allSet ORs the mask of every row of each frame's register, except
    // rows flagged NotComposed, which add no bits.
    std::array<int, Registers::RegisterCount> allClear{};
    for (const auto& frame : editor.catalogue().frames())
        for (const auto* row : editor.catalogue().rowsOf(frame.reg))
            if (!row->has(Fields::FieldFlag::NotComposed))
                allSet[size_t(frame.reg)] |= int(row->mask());

    // Writes only the registers that have frames, then lets UpdateReg bring every field in line
    // with the new values.
    const auto refresh = [&](const std::array<int, Registers::RegisterCount>& image) {
        for (const auto& frame : editor.catalogue().frames())
            registers.Value[size_t(frame.reg)] = image[size_t(frame.reg)];
        editor.UpdateReg();
    };
    // Ten untimed refreshes alternate the two images, so the timed rounds start from a state both
    // images have already set.
    for (int i = 0; i < 10; ++i)
        refresh(i % 2 == 0 ? allSet : allClear);

    constexpr int Rounds = 1000;
    // The counters are read after the untimed rounds, so the per-refresh averages count only the
    // 1000 timed refreshes.
    const int runsBefore = editor.handlerRuns();
    const long storesBefore = stores;
    const long plansBefore = planRuns;
    std::vector<qint64> times;
    times.reserve(Rounds);
    QElapsedTimer clock;
    for (int i = 0; i < Rounds; ++i) {
        const auto& image = i % 2 == 0 ? allSet : allClear;
        clock.start();
        refresh(image);
        times.push_back(clock.nsecsElapsed());
        // Compares the whole array, so registers without frames must also equal the image's
        // entries for them.
        if (registers.Value != image) {
            std::fprintf(stderr, "refresh %d did not reproduce its image\n", i);
            return 1;
        }
    }
    // After sorting, the median is the entry at size / 2 (index 500 of 1000) and the worst is the
    // last entry.
    std::sort(times.begin(), times.end());
    std::printf("UpdateReg with every field changed: median %.3f ms, worst %.3f ms per refresh over %d refreshes "
                "(target < 10 ms)\n",
                double(times[times.size() / 2]) / 1e6, double(times.back()) / 1e6, Rounds);
    std::printf("per refresh: %.1f handler runs, %.1f stores, %.1f frequency-plan runs\n",
                double(editor.handlerRuns() - runsBefore) / Rounds, double(stores - storesBefore) / Rounds,
                double(planRuns - plansBefore) / Rounds);

    // The same over the whole tool: register map lines and the real frequency plan included.
    App::ScriptedShell shell;
    // A second, complete tool with its own register file. The loop below still takes its frames
    // from the first editor's catalogue to choose the registers it writes.
    Tavrik::Tool tool(Programs::g2Variant(), shell, Link::PortDirectory({}));
    tool.startUp(QCoreApplication::applicationDirPath());
    auto& image = tool.registers().Value;
    std::vector<qint64> toolTimes;
    for (int i = 0; i < Rounds; ++i) {
        for (const auto& frame : editor.catalogue().frames())
            image[size_t(frame.reg)] = (i % 2 == 0 ? allSet : allClear)[size_t(frame.reg)];
        clock.start();
        tool.fields().UpdateReg();
        toolTimes.push_back(clock.nsecsElapsed());
    }
    std::sort(toolTimes.begin(), toolTimes.end());
    std::printf("UpdateReg in the whole tool (map lines, frequency plan): median %.3f ms, worst %.3f ms\n",
                double(toolTimes[toolTimes.size() / 2]) / 1e6, double(toolTimes.back()) / 1e6);
    // Only the whole-tool median goes out as the named figure, checked against the 10 ms limit.
    Bench::printFigure("updatereg_headless_ms", double(toolTimes[toolTimes.size() / 2]) / 1e6, "ms", "<", 10);
    return 0;
}
