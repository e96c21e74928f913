/*
 * Toggles a burst transmission from the Command_BurstTX button. Each click with the port open
 * flips f_BurstTXButtom, relabels the button and starts or stops the burst timer, and every tick
 * of that timer sends one TX strobe.
 */
#include "packet/BurstTx.h"

#include "app/Prompts.h"

namespace Tavrik::Packet {

namespace {

constexpr int TxStrobe = Link::StrobeCommands::TxStrobe;


} // namespace

BurstTx::BurstTx(Controls::ControlSet& controls, PacketState& state, const Link::Connection& connection,
                 Link::StrobeCommands& strobes, App::Timer& burstTimer, App::Shell& shell)
    : m_state(state), m_connection(connection), m_strobes(strobes), m_timer(burstTimer), m_shell(shell),
      m_button(controls.get<Controls::Button>(QStringLiteral("Command_BurstTX")))
{
    m_button.onClick([this] { Command_BurstTX_Click(); });
    m_timer.onTick([this] { sendBurstPacket(); }, App::TalksToBoard::Yes);
}

void BurstTx::Command_BurstTX_Click()
{
    // With the port closed nothing changes, so the flag, caption and timer stay in step.
    if (!m_connection.F_OpenCommport) {
        App::ErrPrompt_CommPort(m_shell);
        return;
    }
    m_state.f_BurstTXButtom = !m_state.f_BurstTXButtom;
    m_button.setCaption(m_state.f_BurstTXButtom ? QStringLiteral("Burst TX") : QStringLiteral("Burst Off"));
    m_timer.setEnabled(m_state.f_BurstTXButtom);
}

void BurstTx::sendBurstPacket()
{
    m_strobes.SendStrobe(TxStrobe);
}

} // namespace Tavrik::Packet
