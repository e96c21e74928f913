#pragma once
// The strobe buttons, "Reset", deep sleep and the standby and PLL buttons.
#include "app/ProgramState.h"
#include "app/Reporting.h"
#include "app/Shell.h"
#include "app/Timers.h"
#include "controls/Button.h"
#include "controls/ControlSet.h"
#include "controls/TextField.h"
#include "link/BoardCommands.h"

#include <vector>

namespace Tavrik::Link {

class StrobeCommands
{
public:
    static constexpr int StrobeButtons = 8;
    static constexpr int DeepSleepTri = 8;
    static constexpr int DeepSleepHigh = 11;

    StrobeCommands(App::ProgramState& state, App::Reporting& reporting, App::Shell& shell, App::Timers& timers,
                   BoardCommands& commands, Controls::ControlSet& controls, bool olderBoard);

    // The code a strobe index sends, with the "Tx Index" value n.
    static int strobeCode(int index, int txIndex, bool olderBoard);

    void SendStrobe(int index);
    void Cmd_Reset_Click();
    void Cmd_DSleep_Click();
    void Command_DSleepText_Click();
    void Cmd_StbyButton_Click() { enterState(2); }
    void Cmd_PLLButton_Click() { enterState(3); }

private:
    void enterState(int strobe);
    int txIndex() const;

    App::ProgramState& m_state;
    App::Reporting& m_reporting;
    App::Shell& m_shell;
    App::Timers& m_timers;
    BoardCommands& m_commands;
    bool m_olderBoard;
    Controls::TextField& m_txIndex;
    Controls::Button& m_dsleepText;
    // The newer board's Cmd_StbyButton, Cmd_PLLButton, Cmd_Txbutton and Cmd_RxButton.
    std::vector<Controls::Button*> m_stateButtons;
};

} // namespace Tavrik::Link
