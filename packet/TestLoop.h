#pragma once
// The transmit and receive test of the "Quick Config" page: the TX button and its FIFO series on
// Timer2, the RX button and its receive poll on Timer1, the environment RSSI on Timer3 and every
// fourth poll, the packet display, the counters, "Status clear" and "Clear".
#include "app/Reporting.h"
#include "app/Shell.h"
#include "app/Timers.h"
#include "controls/Button.h"
#include "controls/ControlSet.h"
#include "controls/Label.h"
#include "controls/TextField.h"
#include "link/BoardCommands.h"
#include "link/Connection.h"
#include "link/StrobeCommands.h"
#include "packet/PacketState.h"
#include "packet/ReceiveSeries.h"
#include "packet/TestModes.h"
#include "registers/RegisterFile.h"

#include <functional>
#include <vector>

namespace Tavrik::Packet {

// What the loop needs from the payload builder; each does nothing until it is wired.
struct PayloadHooks
{
    std::function<void()> loadTxPacket = [] {}; // Update_IDCode, then Update_TxPayload
    std::function<void()> updateIdCode = [] {}; // Update_IDCode
    std::function<int()> payloadLength = [] { return 64; }; // L of the packet display
};

enum class RssiKind { Environment, Sync };

class TestLoop
{
public:
    using RssiListener = std::function<void(RssiKind kind, int value)>;

    TestLoop(Controls::ControlSet& controls, PacketState& state, const Link::Connection& connection,
             Registers::RegisterFile& registers, Link::StrobeCommands& strobes, Link::BoardCommands& commands,
             App::Timers& timers, App::Reporting& reporting, App::Shell& shell, const TestModes& modes);

    void setPayloadHooks(PayloadHooks hooks) { m_hooks = std::move(hooks); }
    // Every RSSI shown in Label_Status(4) or (5) (the chart).
    void addRssiListener(RssiListener listener) { m_rssiListeners.push_back(std::move(listener)); }

    void Cmd_Txbutton_Click();
    void Cmd_RxButton_Click();
    void Cmd_ClearStatus_Click();
    void Cmd_ClearLoopCnt_Click();
    // Tick of Timer1: one poll of the receiver.
    void receivePoll();
    // Tick of Timer3 and every fourth poll.
    void refreshEnvironmentRssi();
    // Start-up: Timer1..Timer3 prepared, both RSSI labels "0".
    void prepareTimers();
    // The receive series in progress ends here (its packet error rate line goes out).
    void endReceiveSeries();

private:
    // The refusals of TX and RX: no board found, or the radio not initialised.
    bool connectedAndInitialised();
    void showReceivedPacket();
    void countPollTick();
    bool fifoFormat() const;
    int loopCount() const;
    void showRssi(Controls::Label& label, RssiKind kind);

    PacketState& m_state;
    const Link::Connection& m_connection;
    Registers::RegisterFile& m_registers;
    Link::StrobeCommands& m_strobes;
    Link::BoardCommands& m_commands;
    App::Timers& m_timers;
    App::Reporting& m_reporting;
    App::Shell& m_shell;
    const TestModes& m_modes;
    PayloadHooks m_hooks;
    std::vector<RssiListener> m_rssiListeners;
    ReceiveSeries m_series;

    Controls::Button& m_tx;
    Controls::Button& m_rx;
    Controls::Button& m_standby;
    Controls::Button& m_pll;
    Controls::TextField& m_loopCount;
    Controls::TextField& m_statusBox;
    Controls::Label& m_envRssi;
    Controls::Label& m_syncRssi;
};

} // namespace Tavrik::Packet
