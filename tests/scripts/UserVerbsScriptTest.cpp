// The script verbs act as the user: each raises its event on the named control as a user event;
// what the handlers do in turn comes from the program.
#include "cli/ScriptRunner.h"
#include "controls/ControlSet.h"
#include "programs/Variants.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Tavrik;
using Controls::Origin;

TEST(ScriptVerbs, RaiseUserEventsOnTheNamedControl)
{
    // TAVRIK_PORTS is read while the runner is built, so it is unset before any line runs.
    qputenv("TAVRIK_PORTS", "/nonexistent/zq740");
    QString output;
    QTextStream out(&output);
    Cli::ScriptRunner runner(Programs::g2Variant(), out, out);
    qunsetenv("TAVRIK_PORTS");
    // Events are recorded in the order they are raised, each with its control's name and its
    // origin.
    std::vector<std::pair<QString, Origin>> events;
    runner.tool().controls().addListener(
        [&events](const Controls::Event& event) { events.emplace_back(event.control.name(), event.origin); });

    const std::vector<std::pair<const char*, const char*>> lines = {
        {"set Text_IDIndex 2", "Text_IDIndex"},
        {"type Text_IDIndex 3", "Text_IDIndex"},
        {"set Check_ADC(0) 0", "Check_ADC(0)"},
        {"click Check_ADC(0)", "Check_ADC(0)"},
        {"set Combo_RFAT(0) 7", "Combo_RFAT(0)"},
        {"select Combo_RFAT(0) 6", "Combo_RFAT(0)"},
        {"click Option_IFDatarate(1)", "Option_IFDatarate(1)"},
        {"select List1(0) 5", "List1(0)"},
        {"select List1(0) 5", "List1(0)"},
        {"set SSTab1(0) 0", "SSTab1(0)"},
        {"click Cmd_Reset", "Cmd_Reset"},
    };
    // Each line clears the record first, so the front event belongs to this line. It must be the
    // named control with Origin::User, and every event raised after it, by the handlers, must be
    // Origin::Program.
    for (const auto& [line, control] : lines) {
        events.clear();
        QString error;
        if (!runner.runLine(QString::fromLatin1(line), error)) {
            // A control this board does not have.
            ADD_FAILURE() << line << ": " << error.toStdString();
            // A line that fails is reported and the loop goes on, so the remaining lines are still
            // checked.
            continue;
        }
        // The second "select List1(0) 5" picks an item that is already selected, and it must still
        // raise a user event.
        ASSERT_FALSE(events.empty()) << line;
        EXPECT_EQ(events.front(), (std::pair<QString, Origin>{QString::fromLatin1(control), Origin::User})) << line;
        for (size_t i = 1; i < events.size(); ++i)
            EXPECT_EQ(events[i].second, Origin::Program) << line << ": " << events[i].first.toStdString();
    }
}
