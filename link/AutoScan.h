#pragma once
// "Auto Scan": finds the board, gives it its device ID and marks the tool connected; the owner of
// the connection.
#include "app/Reporting.h"
#include "app/Shell.h"
#include "app/Timers.h"
#include "controls/Button.h"
#include "controls/ComboBox.h"
#include "controls/ControlSet.h"
#include "link/BoardCommands.h"
#include "link/Connection.h"

#include <functional>

#include <vector>

namespace Tavrik::Link {

class AutoScan
{
public:
    // Port combo boxes list "COM1".."COM15".
    static constexpr int ComboPorts = 15;

    // The port combo boxes select "COM4", and the connection's port is 3 until a scan finds the board.
    AutoScan(Connection& connection, App::Reporting& reporting, App::Shell& shell, App::Timers& timers,
             BoardCommands& commands, Controls::ControlSet& controls, bool olderBoard);

    // The port combo boxes of the program ("Combo_comport(0)" and "(1)", or "Combo_comport").
    QStringList comboNames() const;
    QStringList buttonNames() const;

    void Cmd_AutoScan_Click();
    // Run when a scan starts on the newer board: Init RF has to run again (StrobeCommands).
    void setInitialisationReset(std::function<void()> reset) { m_initialisationReset = std::move(reset); }

private:
    void forgetInitialisation();

    Connection& m_connection;
    App::Reporting& m_reporting;
    App::Shell& m_shell;
    App::Timers& m_timers;
    BoardCommands& m_commands;
    bool m_olderBoard;
    std::function<void()> m_initialisationReset;
    std::vector<Controls::ComboBox*> m_combos;
    // The newer board's "Auto Scan" of the quick configuration, orange once a board is found.
    Controls::Button* m_colouredButton = nullptr;
    // The newer board's buttons that mark a completed Init RF and the radio state.
    std::vector<Controls::Button*> m_initialisationButtons;
};

} // namespace Tavrik::Link
