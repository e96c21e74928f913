#include "memories/OtpProgramming.h"

#include "app/Prompts.h"

namespace Tavrik::Memories {

OtpProgramming::OtpProgramming(OtpState& state, Link::BoardCommands& commands, const Link::Connection& connection,
                               App::Reporting& reporting, App::Shell& shell, Controls::ControlSet& controls)
    : m_state(state), m_commands(commands), m_connection(connection), m_reporting(reporting), m_shell(shell),
      m_mode(controls.get<Controls::Button>(QStringLiteral("Command_OTPText")))
{
    m_mode.onClick([this] { Command_OTPText_Click(); });
    controls.get<Controls::Button>(QStringLiteral("Cmd_OTP")).onClick([this] { Cmd_OTP_Click(); });
}

void OtpProgramming::Command_OTPText_Click()
{
    m_state.f_OTPTextButtom = !m_state.f_OTPTextButtom;
    m_mode.setCaption(m_state.f_OTPTextButtom ? QStringLiteral("Manu") : QStringLiteral("Auto"));
}

void OtpProgramming::Cmd_OTP_Click()
{
    // Like every board action, nothing goes out before a board has been found; and programming a
    // one-time memory that the board did not confirm is said, not passed over.
    if (!m_connection.F_OpenCommport) {
        App::ErrPrompt_CommPort(m_shell);
        return;
    }
    if (!m_commands.ProgramOTP(m_state.f_OTPTextButtom ? 1 : 0))
        m_reporting.setStatus(QStringLiteral("OTP program Fail"));
}

} // namespace Tavrik::Memories
