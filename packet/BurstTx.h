#pragma once
// "Burst TX": while it runs, every tick of the burst timer sends the TX strobe (Timer4 in the newer
// program, Timer1 in the older one).
#include "app/Shell.h"
#include "app/Timers.h"
#include "controls/Button.h"
#include "controls/ControlSet.h"
#include "link/Connection.h"
#include "link/StrobeCommands.h"
#include "packet/PacketState.h"

namespace Tavrik::Packet {

class BurstTx
{
public:
    BurstTx(Controls::ControlSet& controls, PacketState& state, const Link::Connection& connection,
            Link::StrobeCommands& strobes, App::Timer& burstTimer, App::Shell& shell);

    // Click of Command_BurstTX.
    void Command_BurstTX_Click();
    // Tick of the burst timer.
    void sendBurstPacket();

private:
    PacketState& m_state;
    const Link::Connection& m_connection;
    Link::StrobeCommands& m_strobes;
    App::Timer& m_timer;
    App::Shell& m_shell;
    Controls::Button& m_button;
};

} // namespace Tavrik::Packet
