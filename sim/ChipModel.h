#pragma once
// The ZQ740 as the board's controller sees it: 64 registers with their write and read meanings,
// the page banks, the FIFO, the multi-byte registers, the radio state and the calibrations.
#include "AirPacket.h"
#include "Calibration.h"
#include "Fifo.h"
#include "MemoryBlocks.h"
#include "PageBanks.h"
#include "Radio.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Tavrik::Sim {

class ChipModel
{
public:
    ChipModel();

    // Every register, page, FIFO and volatile block back to its power-on value.
    void reset();

    // $WC: register 0x03 takes 12 bits, all others their low byte.
    void writeRegister(std::uint8_t address, std::uint16_t value);
    // $RC: the register's read meaning; 12 bits for 0x03, one byte otherwise.
    std::uint16_t readRegister(std::uint8_t address);
    // $WB: blocks for 0x03 (FEP low, high), 0x05 (FIFO), the multi-byte registers and DSSS9;
    // any other register takes the bytes one after the other.
    void writeBytes(std::uint8_t address, std::span<const std::uint8_t> bytes);
    // $RB: the same blocks; any other register is read count times.
    std::vector<std::uint8_t> readBytes(std::uint8_t address, std::size_t count);
    // $WS
    void strobe(std::uint8_t code);

    // On a shared air a FIFO-mode TX strobe with FIFO data puts a packet on the air, and packets
    // from the air reach the RX FIFO.
    void setOnAir(bool onAir) { m_radio.setOnAir(onAir); }
    // The packet the last TX strobe sent, once.
    std::optional<AirPacket> takeTransmission();
    // A packet from the air: received when the radio waits for one in FIFO mode on the same
    // channel with the same ID; true when it was.
    bool receiveFromAir(const AirPacket& packet);

    const Radio& radio() const { return m_radio; }
    const Fifo& fifo() const { return m_fifo; }

private:
    int selectedPage() const;
    bool efuseSelected() const;
    bool fifoMode() const;
    int vcoGroup() const;
    std::uint8_t readByte(std::uint8_t address);
    std::uint8_t readPage(std::uint8_t address);
    void writeByte(std::uint8_t address, std::uint8_t value);
    void calibrate(std::uint8_t enables);

    AirPacket packetToSend() const;

    std::array<std::uint8_t, 64> m_written = {};
    std::optional<AirPacket> m_transmission;
    std::uint16_t m_fifoEnd = 0;
    bool m_batteryChecked = false;
    PageBanks m_pages;
    MemoryBlocks m_blocks;
    Fifo m_fifo;
    Radio m_radio;
    Calibration m_calibration;
};

} // namespace Tavrik::Sim
