/*
 * Connects the strobe, reset, deep-sleep and standby/PLL buttons to board commands. Each action
 * checks that the port is open, turns a button index into a strobe code, sends it, and reports the
 * outcome in the status bar and the log. The deep-sleep caption button flips a flag in the radio
 * status, and that flag picks which strobe Cmd_DSleep sends. Standby and PLL go through
 * enterState, which also requires Init RF, switches off timers 1 and 3, calls the polling-stopped
 * listener, records the radio state and lights the matching state button.
 */
#include "link/StrobeCommands.h"

#include "app/Delay.h"
#include "app/Prompts.h"

namespace Tavrik::Link {

namespace {

// The state buttons of the quick configuration page, which mark the last commanded state.
const QStringList stateButtons = {QStringLiteral("Cmd_StbyButton"), QStringLiteral("Cmd_PLLButton"),
                                  QStringLiteral("Cmd_Txbutton"), QStringLiteral("Cmd_RxButton")};

} // namespace

StrobeCommands::StrobeCommands(const Connection& connection, App::Reporting& reporting, App::Shell& shell,
                               App::Timers& timers, BoardCommands& commands, Controls::ControlSet& controls,
                               bool olderBoard)
    : m_connection(connection), m_reporting(reporting), m_shell(shell), m_timers(timers), m_commands(commands),
      m_olderBoard(olderBoard), m_txIndex(controls.get<Controls::TextField>(QStringLiteral("Text_IDIndex"))),
      m_dsleepText(controls.get<Controls::Button>(QStringLiteral("Command_DSleepText")))
{
    // Cmd_Strobe(0) to Cmd_Strobe(7), each sending its own index as the strobe index.
    for (int i = 0; i < StrobeButtons; ++i)
        controls.get<Controls::Button>(Controls::indexedName(QStringLiteral("Cmd_Strobe"), i)).onClick([this, i] {
            SendStrobe(i);
        });
    controls.get<Controls::Button>(QStringLiteral("Cmd_Reset")).onClick([this] { Cmd_Reset_Click(); });
    controls.get<Controls::Button>(QStringLiteral("Cmd_DSleep")).onClick([this] { Cmd_DSleep_Click(); });
    m_dsleepText.onClick([this] { Command_DSleepText_Click(); });
    // Only the newer board's state buttons are collected, so m_stateButtons stays empty on the
    // older board. TX and RX are gathered only so showStateButton can colour them; they get no
    // click handler here.
    if (!olderBoard) {
        for (const QString& name : stateButtons)
            m_stateButtons.push_back(&controls.get<Controls::Button>(name));
        m_stateButtons[0]->onClick([this] { Cmd_StbyButton_Click(); });
        m_stateButtons[1]->onClick([this] { Cmd_PLLButton_Click(); });
    }
}

// On the older board the index fills the high nibble and the Tx index the low one: index 3 with Tx
// index 2 gives 0x32. On the newer board the index goes out as is, except TxStrobe 5, which
// becomes 0x50 plus the Tx index: Tx index 3 gives 0x53.
int StrobeCommands::strobeCode(int index, int txIndex, bool olderBoard)
{
    if (olderBoard)
        return index * 16 + txIndex;
    return index == 5 ? 0x50 + txIndex : index;
}

int StrobeCommands::txIndex() const
{
    bool ok = false;
    // Surrounding spaces are trimmed, so " 4 " gives 4; empty or non-numeric text gives 0.
    const int n = m_txIndex.text().trimmed().toInt(&ok);
    return ok ? n : 0;
}

void StrobeCommands::SendStrobe(int index)
{
    m_reporting.clearLog();
    // The log is cleared before the port check, so even a port error leaves an empty log.
    if (!m_connection.F_OpenCommport) {
        App::ErrPrompt_CommPort(m_shell);
        return;
    }
    // On the newer board only the TX strobe reads the Tx Index field; the others pass 0, which
    // strobeCode ignores for them.
    const bool usesTxIndex = m_olderBoard || index == 5;
    const int code = strobeCode(index, usesTxIndex ? txIndex() : 0, m_olderBoard);
    // Only the low byte goes out; for example, older-board index 11 with Tx index 0 gives 176,
    // which fits.
    if (!m_commands.WriteStrobeCommand(code & 0xFF)) {
        m_reporting.setStatus(QStringLiteral("Strobe command Fail"));
        return;
    }
    m_reporting.setStatus(QStringLiteral("Strobe command Completed"));
    m_reporting.log(QStringLiteral(" > Strobe Command..."));
    m_reporting.log(QStringLiteral(" ... Ok"));
}

void StrobeCommands::Cmd_Reset_Click()
{
    m_reporting.clearLog();
    if (!m_connection.F_OpenCommport) {
        App::ErrPrompt_CommPort(m_shell);
        return;
    }
    if (!m_commands.ResetRadio()) {
        m_reporting.setStatus(QStringLiteral("Reset Radio Fail"));
        return;
    }
    m_reporting.setStatus(QStringLiteral("Reset Radio Completed"));
    m_reporting.log(QStringLiteral(" > Reset RF..."));
    m_reporting.log(QStringLiteral(" ... Ok"));
}

void StrobeCommands::Cmd_DSleep_Click()
{
    // The flag chooses DeepSleepHigh (11) or DeepSleepTri (8); it is the same flag whose caption
    // Command_DSleepText_Click shows.
    SendStrobe(m_radio.f_DSleepTextButtom ? DeepSleepHigh : DeepSleepTri);
}

void StrobeCommands::Command_DSleepText_Click()
{
    m_radio.f_DSleepTextButtom = !m_radio.f_DSleepTextButtom;
    m_dsleepText.setCaption(m_radio.f_DSleepTextButtom ? QStringLiteral("High") : QStringLiteral("Tri"));
}

void StrobeCommands::enterState(int strobe)
{
    // Both checks come before anything changes, so a refused click leaves the timers and the
    // recorded state untouched.
    if (!m_connection.F_OpenCommport) {
        App::ErrPrompt_CommPort(m_shell);
        return;
    }
    if (!m_radio.F_InitCompleted) {
        App::ErrPrompt_InitCompleted(m_shell);
        return;
    }
    m_timers.Timer1_Off();
    m_timers.Timer3_Off();
    if (m_pollingStopped)
        m_pollingStopped();
    SendStrobe(strobe);
    const bool standby = strobe == StandbyStrobe;
    m_radio.RadioState = standby ? QStringLiteral("STB") : QStringLiteral("PLL");
    m_reporting.Display_Status(standby ? QStringLiteral("StrobeCmd-Standby state") : QStringLiteral("StrobeCmd-PLL state"));
    App::DelaySeconds(0.001);
    // Index 0 is Cmd_StbyButton and index 1 is Cmd_PLLButton, following the stateButtons order.
    showStateButton(m_stateButtons.at(standby ? 0 : 1));
}

void StrobeCommands::showStateButton(const Controls::Button* green)
{
    // A nullptr matches no button, so every button is set to the normal face.
    for (Controls::Button* button : m_stateButtons)
        button->setFaceColor(button == green ? Controls::LightGreen : Controls::NormalFace);
}

} // namespace Tavrik::Link
