/*
 * Builds the subsystems of one run in member declaration order, then runs the main window's
 * start-up steps.
 */
#include "app/Tool.h"

namespace Tavrik::App {

// m_form1 refers to a control owned by m_controls, and m_commands to m_link, so both must stay
// declared after what they use.
Tool::Tool(const Variant& variant, Shell& shell, Link::PortDirectory ports)
    : m_variant(variant), m_shell(shell), m_reporting(m_controls, !variant.isG1()),
      m_form1(m_controls.add<Controls::Label>(QStringLiteral("Form1"), QString(), Controls::Kind::Window)), m_link(std::move(ports)),
      m_commands(m_link)
{
    // The link's progress text goes to the status bar. The lambda captures this, which holds
    // because m_link is a member destroyed with the Tool.
    m_link.setProgressSink([this](const QString& text) { m_reporting.setStatus(text); });
}

Tool::~Tool() = default;

void Tool::startUp(const QString& programPath)
{
    m_state.Label_Version = m_variant.version;
    m_state.programPath = programPath;
    m_state.dialogFileName.clear();
    m_state.Label_Name = m_variant.name;
    m_form1.setCaption(m_state.Label_Name);
    m_link.setPortNumber(1);
    m_state.CommPort_Value = 3;
    m_link.ExpectedEcho = 0x06;
    m_reporting.activityLog().setText(QStringLiteral(" "));
    m_state.f_OTPTextButtom = false;
    m_state.f_DSleepTextButtom = false;
    m_state.f_BurstTXButtom = false;
    // Only the timer matching the board is reset: disabled and set back to 10 ms.
    if (m_variant.isG1()) {
        m_timers.Timer1_Off();
        m_timers.Timer1.setInterval(10);
    } else {
        m_timers.Timer4_Off();
        m_timers.Timer4.setInterval(10);
    }
}

} // namespace Tavrik::App
