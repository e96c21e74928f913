#pragma once
// The "Packet Control" page: keeps the transmit data box in step with the ID length, pattern,
// length, fill byte and CRC choices, and loads the ID code and the payload into the chip before a
// packet is sent.
#include "app/Shell.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/ComboBox.h"
#include "controls/ControlSet.h"
#include "controls/TextField.h"
#include "link/BoardCommands.h"
#include "packet/PacketState.h"
#include "registers/RegisterFile.h"

#include <array>
#include <functional>

namespace Tavrik::Fields {
class PageWriter;
}

namespace Tavrik::Link {
class StrobeCommands;
}

namespace Tavrik::Packet {

class PayloadBuilder
{
public:
    // The payload patterns of Combo_PayloadData.
    enum Pattern { Pn9 = 0, FixHex = 1, CustomizedHex = 2, SequencePattern = 3 };
    static constexpr quint32 MarkedText = 0xFF0000;
    static constexpr quint32 NormalText = 0x000000;

    // initCompleted tells whether Init RF has completed (then the choices reach the chip at once).
    PayloadBuilder(Controls::ControlSet& controls, Registers::RegisterFile& registers, PacketState& state,
                   Link::BoardCommands& commands, Link::StrobeCommands& strobes, Fields::PageWriter& pageWriter,
                   App::Shell& shell, std::function<bool()> initCompleted);
    PayloadBuilder(const PayloadBuilder&) = delete;
    PayloadBuilder& operator=(const PayloadBuilder&) = delete;

    // Fills Pn9Table and SeqTable (a start-up step).
    void fillPayloadTables();
    // The start-up choices of the page: ID length, ID code, payload length and pattern, CRC filtering,
    // fill byte and the ACK payload.
    void setStartDefaults();
    // Applies the ID length and the payload length again on top of a freshly loaded register set.
    void reapplyPacketFormat();

    // Writes the ID code to register 0x06 (all eight bytes, whatever length is chosen).
    void Update_IDCode();
    // Loads the payload into the TX FIFO, after resetting its write pointer.
    void Update_TxPayload();
    // L, the payload length the box holds: 0 while it holds no number.
    int payloadLength() const;

    void setInitCompletedCheck(std::function<bool()> initCompleted) { m_initCompleted = std::move(initCompleted); }

private:
    void Combo_PayloadData_Click();
    void Text_PayloadLength_Change();
    void Text_FillValue_Change();
    void Text_PacketTx_Change();
    void Combo_PacketID_Click();
    void Combo_CRCFiltering_Click();

    bool initCompleted() const { return m_initCompleted && m_initCompleted(); }
    // Refills the box for the patterns built from a table or the fill byte; a typed payload stays.
    void fillBox(int pattern);
    void setBoxRepeated(const QString& byte, int count);
    // TxData(0..L-1) from the typed bytes, and the box rewritten from them.
    void takeTypedBytes(int length);

    Registers::RegisterFile& m_registers;
    PacketState& m_state;
    Link::BoardCommands& m_commands;
    Link::StrobeCommands& m_strobes;
    Fields::PageWriter& m_pageWriter;
    App::Shell& m_shell;
    std::function<bool()> m_initCompleted;

    Controls::ComboBox& m_packetId;
    std::array<Controls::TextField*, 8> m_id{};
    std::array<Controls::TextField*, 8> m_idCode{};
    Controls::ComboBox& m_payloadData;
    Controls::TextField& m_payloadLength;
    Controls::TextField& m_fillValue;
    Controls::ComboBox& m_crcFiltering;
    std::array<Controls::TextField*, 4> m_ackPayload{};
    Controls::TextField& m_packetTx;
    Controls::TextField& m_fifoEnd;
    Controls::ComboBox& m_idLength;
    Controls::CheckBox& m_codeICrc;
    Controls::CheckBox& m_codeIICrc;
};

} // namespace Tavrik::Packet
