/*
 * Runs the transmit and receive test by driving the board through the strobe and command objects,
 * taking each register value from LastReadValue after the read that fills it. The constructor
 * binds the buttons and three timer ticks to the handlers. TX sends one packet; in FIFO mode it
 * counts the loop field down and lets Timer2 repeat the send. RX puts the radio into receive and
 * starts either the Timer1 poll or the Timer3 RSSI refresh. Each poll that finds reception over
 * shows the packet, counts the loop field down, and either re-arms RX or, at zero, stops and
 * reports the series error rate.
 */
#include "packet/TestLoop.h"

#include "app/Delay.h"
#include "app/Prompts.h"
#include "link/HexText.h"
#include "packet/FifoBlocks.h"
#include "registers/RegisterAddresses.h"

#include <algorithm>

namespace Tavrik::Packet {

namespace {

constexpr int StandbyStrobe = Link::StrobeCommands::StandbyStrobe;
constexpr int PllStrobe = Link::StrobeCommands::PllStrobe;
constexpr int RxStrobe = Link::StrobeCommands::RxStrobe;
constexpr int TxStrobe = Link::StrobeCommands::TxStrobe;
constexpr int ReadPointerReset = Link::StrobeCommands::FifoReadReset;


constexpr int StatusRegister = 0x00;
constexpr int ModeControlRegister = 0x01;
constexpr int RssiRegister = 0x1E;

constexpr int Trer = 0x01;  // 0x00: receiver or transmitter still active
constexpr int Pller = 0x04; // 0x00: back in the PLL state
constexpr int Fms = 0x02;   // 0x01: FIFO mode
constexpr int Vpoak = 0x40; // 0x3A: a valid packet is in the RX FIFO

// Each tick increments PollTicks before this test, so the counts 1, 2 and 3 pass and 4 triggers a
// refresh and resets it: every fourth tick.
constexpr int PollTicksPerRssi = 3;

} // namespace

TestLoop::TestLoop(Controls::ControlSet& controls, PacketState& state, const Link::Connection& connection,
                   Registers::RegisterFile& registers, Link::StrobeCommands& strobes, Link::BoardCommands& commands,
                   App::Timers& timers, App::Reporting& reporting, App::Shell& shell, const TestModes& modes)
    : m_state(state), m_connection(connection), m_registers(registers), m_strobes(strobes),
      m_commands(commands), m_timers(timers), m_reporting(reporting), m_shell(shell), m_modes(modes),
      m_tx(controls.get<Controls::Button>(QStringLiteral("Cmd_Txbutton"))),
      m_rx(controls.get<Controls::Button>(QStringLiteral("Cmd_RxButton"))),
      m_standby(controls.get<Controls::Button>(QStringLiteral("Cmd_StbyButton"))),
      m_pll(controls.get<Controls::Button>(QStringLiteral("Cmd_PLLButton"))),
      m_loopCount(controls.get<Controls::TextField>(QStringLiteral("Text_FIFOLoopCnt"))),
      m_statusBox(controls.get<Controls::TextField>(QStringLiteral("Text_PacketRx"))),
      m_envRssi(controls.get<Controls::Label>(QStringLiteral("Label_Status(4)"))),
      m_syncRssi(controls.get<Controls::Label>(QStringLiteral("Label_Status(5)")))
{
    // Timer2 ticks call the same handler as the button, so each tick of a FIFO series sends one
    // more packet.
    m_tx.onClick([this] { Cmd_Txbutton_Click(); });
    m_rx.onClick([this] { Cmd_RxButton_Click(); });
    controls.get<Controls::Button>(QStringLiteral("Cmd_ClearStatus")).onClick([this] { Cmd_ClearStatus_Click(); });
    controls.get<Controls::Button>(QStringLiteral("Cmd_ClearLoopCnt")).onClick([this] { Cmd_ClearLoopCnt_Click(); });
    m_timers.Timer1.onTick([this] { receivePoll(); }, App::TalksToBoard::Yes);
    m_timers.Timer2.onTick([this] { Cmd_Txbutton_Click(); }, App::TalksToBoard::Yes);
    m_timers.Timer3.onTick([this] { refreshEnvironmentRssi(); }, App::TalksToBoard::Yes);
    // When strobe polling stops, a running receive series reports its error line.
    m_strobes.setPollingStopped([this] { endReceiveSeries(); });
}

void TestLoop::prepareTimers()
{
    m_timers.Init_Timer1();
    m_timers.Init_Timer2();
    m_timers.Init_Timer3();
    m_envRssi.setCaption(QStringLiteral("0"));
    m_syncRssi.setCaption(QStringLiteral("0"));
}

bool TestLoop::fifoFormat() const
{
    // Reads the register image rather than the chip: the FMS bit of mode control as it was last
    // stored.
    return (m_registers.Value[ModeControlRegister] & Fms) != 0;
}

int TestLoop::loopCount() const
{
    bool ok = false;
    const int count = m_loopCount.text().trimmed().toInt(&ok);
    // Empty or non-numeric text counts as 0, which means no series.
    return ok ? count : 0;
}

bool TestLoop::connectedAndInitialised()
{
    // A refused press also ends a running FIFO series: its next tick would only be refused again,
    // with one more message box every 100 ms (a data-rate choice or Init RF clears the flag).
    if (!m_connection.F_OpenCommport) {
        m_timers.Timer2_Off();
        App::ErrPrompt_CommPort(m_shell);
        return false;
    }
    if (!m_strobes.radio().F_InitCompleted) {
        m_timers.Timer2_Off();
        App::ErrPrompt_InitCompleted(m_shell);
        return false;
    }
    return true;
}

void TestLoop::Cmd_Txbutton_Click()
{
    if (!connectedAndInitialised())
        return;
    // Receive polling and the RSSI refresh stop, and any receive series reports, before the radio
    // is strobed into TX.
    m_timers.Timer1_Off();
    m_timers.Timer3_Off();
    endReceiveSeries();
    m_strobes.showStateButton(&m_tx);
    m_shell.pumpEvents();

    m_hooks.loadTxPacket();
    // Incremented before the strobe, so the status line numbers the packet about to be sent.
    ++m_state.TxCount;
    m_reporting.Display_Status(QStringLiteral("Transmitted #%1...").arg(m_state.TxCount));
    m_strobes.SendStrobe(TxStrobe);

    if (fifoFormat()) {
        m_shell.pumpEvents();
        // Waits 10 ms after the TX strobe, then zeroes LastReadValue so that a read which leaves
        // it unchanged shows Pller clear and lights the standby button.
        App::DelaySeconds(0.01);
        m_commands.LastReadValue = 0;
        m_commands.ReadControlRegister(StatusRegister);
        m_strobes.showStateButton((m_commands.LastReadValue & Pller) != 0 ? &m_pll : &m_standby);
    }
    // This read runs in every format; its Pller bit sets the radio state when a FIFO series ends.
    m_commands.ReadControlRegister(StatusRegister);
    const int status = m_commands.LastReadValue;
    m_shell.pumpEvents();

    if (m_modes.fifoModeSelected()) {
        const int count = loopCount();
        // A count of 3 leaves 2 in the field and turns Timer2 on; two ticks take it to 1 and then
        // 0, and the last one stops Timer2, so three packets go out.
        if (count > 0) {
            m_timers.Timer2_On();
            m_loopCount.setText(QString::number(count - 1));
            if (count - 1 == 0) {
                m_timers.Timer2_Off();
                m_strobes.setRadioState((status & Pller) != 0 ? QStringLiteral("PLL") : QStringLiteral("STB"));
            }
        } else {
            // A zero or unreadable count sends just this packet and stops any repeat.
            m_timers.Timer2_Off();
        }
    }
    // Steps through 0..15 after each send and wraps from 15 to 0, one step per entry of the
    // sixteen-entry sequence table.
    m_state.SeqIndex = m_state.SeqIndex + 1 > 15 ? 0 : m_state.SeqIndex + 1;
}

void TestLoop::Cmd_RxButton_Click()
{
    if (!connectedAndInitialised())
        return;
    endReceiveSeries();
    m_strobes.showStateButton(&m_rx);
    m_shell.pumpEvents();
    // Strobes the chip back to its recorded idle state, then resets the FIFO read pointer, then
    // enters RX.
    m_strobes.SendStrobe(m_strobes.radio().RadioState == QLatin1String("STB") ? StandbyStrobe : PllStrobe);
    m_hooks.updateIdCode();
    // The fourth-tick RSSI count starts again with each receive.
    m_state.PollTicks = 0;
    m_strobes.SendStrobe(ReadPointerReset);
    m_strobes.SendStrobe(RxStrobe);
    m_strobes.setRadioState(QStringLiteral("RX"));
    m_reporting.Display_Status(QStringLiteral("StrobeCmd-RX state"));
    m_strobes.showStateButton(&m_rx);
    if (fifoFormat()) {
        // A counted series on this side is the number of packets the other board sends.
        if (m_modes.fifoModeSelected())
            m_series.start(loopCount());
        m_timers.Timer1_On();
    } else {
        // Direct formats are not polled; only the environment RSSI refreshes.
        m_timers.Timer3_On();
    }
}

void TestLoop::receivePoll()
{
    m_commands.ReadControlRegister(StatusRegister);
    const int status = m_commands.LastReadValue;
    // Trer clear means the receiver is no longer active, so a reception has ended.
    if ((status & Trer) == 0) {
        m_rx.setFaceColor(Controls::NormalFace);
        const bool pll = (status & Pller) != 0;
        // The PLL and standby faces follow the Pller bit, and so does the recorded state that the
        // next RX click strobes back to.
        m_pll.setFaceColor(pll ? Controls::LightGreen : Controls::NormalFace);
        m_standby.setFaceColor(pll ? Controls::NormalFace : Controls::LightGreen);
        m_strobes.setRadioState(pll ? QStringLiteral("PLL") : QStringLiteral("STB"));
        m_shell.pumpEvents();
        showReceivedPacket();
        // Each received packet takes one from the field; a field of 1 gives 0 and ends the series,
        // and an empty field gives -1, which also ends it and is reset to "0".
        const int left = loopCount() - 1;
        m_loopCount.setText(QString::number(left));
        if (left <= 0) {
            m_timers.Timer1_Off();
            m_loopCount.setText(QStringLiteral("0"));
            endReceiveSeries();
            return;
        }
        // Otherwise the read pointer is reset and RX is re-entered, ready for the next packet.
        m_strobes.SendStrobe(ReadPointerReset);
        m_strobes.SendStrobe(RxStrobe);
        m_strobes.setRadioState(QStringLiteral("RX"));
    } else {
        m_strobes.showStateButton(&m_rx);
        m_shell.pumpEvents();
        // sts_RX records that the radio was seen receiving; a test mode change uses it to stop
        // polling.
        m_state.sts_RX = true;
    }
    // showReceivedPacket also counts a tick, so a poll that finds a packet advances the RSSI count
    // twice.
    countPollTick();
}

void TestLoop::showReceivedPacket()
{
    ++m_state.RxCount;
    m_reporting.Display_Status(QStringLiteral("Received #%1").arg(m_state.RxCount));
    m_commands.ReadControlRegister(Registers::FcrRegister);
    // The Vpoak bit of the FCR register decides validity; an invalid packet counts as a series
    // error and its FIFO contents are not read.
    const bool valid = (m_commands.LastReadValue & Vpoak) != 0;
    m_series.packetReceived(valid);
    if (valid) {
        // RxData is filled in whole FifoBlockBytes blocks; any bytes past the last whole block
        // keep their old values.
        for (int block = 0; block < int(m_state.RxData.size()) / FifoBlockBytes; ++block) {
            m_commands.ReadBytesRegister(Registers::FifoDataRegister, FifoBlockBytes);
            std::copy_n(m_commands.ByteScratch.begin(), FifoBlockBytes, m_state.RxData.begin() + block * FifoBlockBytes);
        }
        int shown = 0;
        if (m_modes.fifoModeSelected()) {
            // FIFO mode shows the hook's payload length (64 unless wired); direct mode shows the
            // FIFO end pointer plus one bytes.
            shown = m_hooks.payloadLength();
        } else {
            m_commands.ReadControlRegister(Registers::FifoEndPointerRegister);
            shown = m_commands.LastReadValue + 1;
        }
        // Keeps a hook or end-pointer value that is too large or negative from indexing past
        // RxData.
        shown = std::clamp(shown, 0, int(m_state.RxData.size()));
        QString line;
        // Three characters per byte: two hex digits and a space.
        line.reserve(shown * 3);
        for (int i = 0; i < shown; ++i)
            line += Link::hexDigits(m_state.RxData[size_t(i)], 2) + QLatin1Char(' ');
        m_reporting.Display_Status(line);
        m_shell.pumpEvents();
    } else {
        m_reporting.Display_Status(QStringLiteral("Please click Standby button and setting again"));
    }
    // The RSSI read right after a packet goes to the sync label.
    m_commands.ReadControlRegister(RssiRegister);
    showRssi(m_syncRssi, RssiKind::Sync);
    countPollTick();
}

void TestLoop::countPollTick()
{
    if (++m_state.PollTicks > PollTicksPerRssi) {
        m_state.PollTicks = 0;
        refreshEnvironmentRssi();
    }
}

void TestLoop::refreshEnvironmentRssi()
{
    m_commands.ReadControlRegister(RssiRegister);
    showRssi(m_envRssi, RssiKind::Environment);
}

void TestLoop::showRssi(Controls::Label& label, RssiKind kind)
{
    // Only the low eight bits are shown and passed to the listeners.
    const int value = m_commands.LastReadValue & 0xFF;
    label.setCaption(QString::number(value));
    for (const RssiListener& listener : m_rssiListeners)
        listener(kind, value);
}

void TestLoop::endReceiveSeries()
{
    // finish returns nothing when no series runs, so repeated calls print the line only once.
    if (const auto line = m_series.finish())
        m_reporting.Display_Status(*line);
}

void TestLoop::Cmd_ClearStatus_Click()
{
    // Clears the status box and both counters, but leaves the loop count field alone.
    m_statusBox.setText(QString());
    m_state.TxCount = 0;
    m_state.RxCount = 0;
}

void TestLoop::Cmd_ClearLoopCnt_Click()
{
    m_loopCount.setText(QStringLiteral("0"));
}

} // namespace Tavrik::Packet
