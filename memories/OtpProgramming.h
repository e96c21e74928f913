#pragma once
// The older board's OTP programming: "OTP" sends the program command with the mode that the
// "Auto"/"Manu" button chooses (Auto 0, Manu 1).
#include "app/Reporting.h"
#include "app/Shell.h"
#include "controls/Button.h"
#include "controls/ControlSet.h"
#include "link/BoardCommands.h"
#include "link/Connection.h"
#include "memories/OtpState.h"

namespace Tavrik::Memories {

class OtpProgramming
{
public:
    // Takes Cmd_OTP and Command_OTPText.
    OtpProgramming(OtpState& state, Link::BoardCommands& commands, const Link::Connection& connection,
                   App::Reporting& reporting, App::Shell& shell, Controls::ControlSet& controls);

    // Toggles the mode and its caption.
    void Command_OTPText_Click();
    // Programs the OTP with the mode byte.
    void Cmd_OTP_Click();

private:
    OtpState& m_state;
    Link::BoardCommands& m_commands;
    const Link::Connection& m_connection;
    App::Reporting& m_reporting;
    App::Shell& m_shell;
    Controls::Button& m_mode;
};

} // namespace Tavrik::Memories
