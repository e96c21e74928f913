#pragma once
// The three packet test modes (Option_TestMode) and the TRXD pin choice (Combo_TRXSelect): they set
// the link, FIFO and GPIO fields of the image and, on an initialised radio, write them to the chip.
#include "app/Timers.h"
#include "controls/ControlSet.h"
#include "controls/OptionButton.h"
#include "fields/PageWriter.h"
#include "link/BoardCommands.h"
#include "link/StrobeCommands.h"
#include "packet/PacketState.h"
#include "registers/RegisterFile.h"

namespace Tavrik::Packet {

class TestModes
{
public:
    static constexpr int DirectWithoutModulation = 0;
    static constexpr int DirectWithModulation = 1;
    static constexpr int FifoMode = 2;

    TestModes(Controls::ControlSet& controls, PacketState& state, Registers::RegisterFile& registers,
              Link::StrobeCommands& strobes, Link::BoardCommands& commands, Fields::PageWriter& pageWriter,
              App::Timers& timers);

    // Click of Option_TestMode(index).
    void Option_TestMode_Click(int index);
    // Click of Combo_TRXSelect.
    void Combo_TRXSelect_Click();

    // Start-up: the option "Direct Mode(with modulation)" selected.
    void selectStartTestMode();
    // Start-up: "GIO1", "GIO2" with index 0.
    void fillTrxSelect();
    int testModeIndex() const { return m_state.TestModeIndex; }
    // Selects the option and runs its Click handling, also when it was selected already (Init RF
    // and a data-rate choice apply the current mode again on top of a new register set).
    void applyTestMode(int index);
    // The option "FIFO Mode(Normal Mode)" is selected.
    bool fifoModeSelected() const;

private:
    void setCheck(const QString& name, int value);
    void setCombo(const QString& name, int index);
    void applyTrxdPin();

    Controls::ControlSet& m_controls;
    PacketState& m_state;
    Registers::RegisterFile& m_registers;
    Link::StrobeCommands& m_strobes;
    Link::BoardCommands& m_commands;
    Fields::PageWriter& m_pageWriter;
    App::Timers& m_timers;
    // Asked on every received packet and every receive tick.
    const Controls::OptionButton& m_fifoMode;
};

} // namespace Tavrik::Packet
