#pragma once
// A field editor on its own control set and register file, recording the list lines it renewed and
// the frequency-plan runs it asked for.
#include "controls/CheckBox.h"
#include "controls/ComboBox.h"
#include "controls/ControlSet.h"
#include "controls/TextField.h"
#include "fields/FieldEditor.h"
#include "registers/RegisterFile.h"
#include "tool/ControlDeclarations.h"

#include <functional>
#include <vector>

namespace Tavrik::FieldsTest {

struct FieldHarness
{
    explicit FieldHarness(App::Board board = App::Board::G2)
        : controls(controlDeclarations(board)), registers(board), editor(controls, registers)
    {
        registers.setListRefresher([this](int address) { renewed.push_back(address); });
        editor.setUpdateFrequencyPlan([this] {
            ++planRuns;
            if (planHook)
                planHook();
        });
        editor.initialiseControls();
        startupRenewed = renewed;
        settle();
    }

    // Forgets what happened so far, as the end of start-up does with the changed flag.
    void settle()
    {
        renewed.clear();
        planRuns = 0;
        handlerRunsBefore = editor.handlerRuns();
        registers.F_ConfigChanged = false;
    }
    int handlerRuns() const { return editor.handlerRuns() - handlerRunsBefore; }

    Controls::TextField& text(const char* name) { return controls.get<Controls::TextField>(QString::fromLatin1(name)); }
    Controls::ComboBox& list(const char* name) { return controls.get<Controls::ComboBox>(QString::fromLatin1(name)); }
    Controls::CheckBox& check(const char* name) { return controls.get<Controls::CheckBox>(QString::fromLatin1(name)); }
    int value(int reg) const { return registers.Value[size_t(reg)]; }
    const QString& hex(int reg) const { return registers.Hex[size_t(reg)]; }
    void load(int reg, int value) { registers.Value[size_t(reg)] = value; }

    Controls::ControlSet controls;
    Registers::RegisterFile registers;
    Fields::FieldEditor editor;
    std::vector<int> renewed;
    std::vector<int> startupRenewed;
    std::function<void()> planHook;
    int planRuns = 0;
    int handlerRunsBefore = 0;
};

} // namespace Tavrik::FieldsTest
