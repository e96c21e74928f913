#pragma once
// "Auto Scan": finds the board, gives it its device ID and marks the tool connected.
#include "app/ProgramState.h"
#include "app/Reporting.h"
#include "app/Shell.h"
#include "app/Timers.h"
#include "controls/ControlSet.h"
#include "link/BoardCommands.h"

namespace Tavrik::Link {

class AutoScan
{
public:
    // Port combo boxes list "COM1".."COM15".
    static constexpr int ComboPorts = 15;

    AutoScan(App::ProgramState& state, App::Reporting& reporting, App::Shell& shell, App::Timers& timers,
             BoardCommands& commands, Controls::ControlSet& controls, bool olderBoard);

    // The port combo boxes of the program ("Combo_comport(0)" and "(1)", or "Combo_comport").
    QStringList comboNames() const;
    QStringList buttonNames() const;

    void Cmd_AutoScan_Click();

private:
    void forgetInitialisation();

    App::ProgramState& m_state;
    App::Reporting& m_reporting;
    App::Shell& m_shell;
    App::Timers& m_timers;
    BoardCommands& m_commands;
    Controls::ControlSet& m_controls;
    bool m_olderBoard;
};

} // namespace Tavrik::Link
