#pragma once
// The strobe buttons, "Reset", deep sleep and the standby and PLL buttons; the owner of the radio status.
#include "app/Reporting.h"
#include "app/Shell.h"
#include "app/Timers.h"
#include "controls/Button.h"
#include "controls/ControlSet.h"
#include "controls/TextField.h"
#include "link/BoardCommands.h"
#include "link/Connection.h"
#include "link/RadioStatus.h"

#include <functional>
#include <vector>

namespace Tavrik::Link {

class StrobeCommands
{
public:
    static constexpr int StrobeButtons = 8;
    // The strobes by their button Cmd_Strobe(n).
    static constexpr int IdleStrobe = 1;
    static constexpr int StandbyStrobe = 2;
    static constexpr int PllStrobe = 3;
    static constexpr int RxStrobe = 4;
    static constexpr int TxStrobe = 5;
    static constexpr int FifoWriteReset = 6;
    static constexpr int FifoReadReset = 7;
    static constexpr int DeepSleepTri = 8;
    static constexpr int DeepSleepHigh = 11;

    StrobeCommands(const Connection& connection, App::Reporting& reporting, App::Shell& shell, App::Timers& timers,
                   BoardCommands& commands, Controls::ControlSet& controls, bool olderBoard);

    // The code a strobe index sends, with the "Tx Index" value n.
    static int strobeCode(int index, int txIndex, bool olderBoard);

    void SendStrobe(int index);
    void Cmd_Reset_Click();
    void Cmd_DSleep_Click();
    void Command_DSleepText_Click();
    void Cmd_StbyButton_Click() { enterState(StandbyStrobe); }
    void Cmd_PLLButton_Click() { enterState(PllStrobe); }

    const RadioStatus& radio() const { return m_radio; }
    // Init RF and the data-rate choice set the flag and the state as well.
    RadioStatus& radioStatus() { return m_radio; }
    // A new scan: Init RF has to run again before the radio-state buttons work.
    void forgetInitialisation() { m_radio.F_InitCompleted = false; }
    // Init RF completed: the radio-state buttons work until the next scan or data-rate choice.
    void markInitialised() { m_radio.F_InitCompleted = true; }
    // The packet test records the state its own strobes leave the radio in.
    void setRadioState(const QString& state) { m_radio.RadioState = state; }
    // Runs when the Standby or PLL button has stopped the polling timers (the packet test closes
    // a receive series there).
    void setPollingStopped(std::function<void()> listener) { m_pollingStopped = std::move(listener); }
    // The radio-state buttons of the newer board (Standby, PLL, TX, RX): `green` lit, the others
    // normal; nullptr leaves all normal.
    void showStateButton(const Controls::Button* green);

private:
    void enterState(int strobe);
    int txIndex() const;

    const Connection& m_connection;
    RadioStatus m_radio;
    App::Reporting& m_reporting;
    App::Shell& m_shell;
    App::Timers& m_timers;
    BoardCommands& m_commands;
    bool m_olderBoard;
    Controls::TextField& m_txIndex;
    Controls::Button& m_dsleepText;
    // The newer board's Cmd_StbyButton, Cmd_PLLButton, Cmd_Txbutton and Cmd_RxButton.
    std::vector<Controls::Button*> m_stateButtons;
    std::function<void()> m_pollingStopped;
};

} // namespace Tavrik::Link
