/*
 * Models the radio chip's registers behind the board's commands: writes are kept in a 64-byte
 * array of written values, while reads of many addresses are computed from the radio state, FIFO,
 * calibration results, page banks or memory blocks, with unrelated written bits showing through.
 * Register 0x03, the FIFO end, is held apart as a 12-bit value, paged addresses use the page in
 * the top nibble of 0x35, and block addresses use the eFuse switch read from a page-bank control
 * byte. A Tx strobe in FIFO mode with a loaded FIFO on the air leaves one packet for
 * takeTransmission, and receiveFromAir stores a matching packet in the FIFO.
 */
#include "ChipModel.h"

#include <algorithm>

namespace Tavrik::Sim {

namespace {

constexpr std::uint8_t kMode = 0x00;
constexpr std::uint8_t kModeControl = 0x01;
constexpr std::uint8_t kCalibration = 0x02;
constexpr std::uint8_t kFifoEnd = 0x03;
constexpr std::uint8_t kFifoData = 0x05;
constexpr std::uint8_t kRcOsc1 = 0x07;
constexpr std::uint8_t kRcOsc3 = 0x09;
constexpr std::uint8_t kChannel = 0x0E;
constexpr std::uint8_t kGroupLow = 0x13;
constexpr std::uint8_t kGroupHigh = 0x14;
constexpr std::uint8_t kRxGain2 = 0x1B;
constexpr std::uint8_t kRxGain3 = 0x1C;
constexpr std::uint8_t kRssi = 0x1E;
constexpr std::uint8_t kIfCal1 = 0x23;
constexpr std::uint8_t kIfCal2 = 0x24;
constexpr std::uint8_t kVcoCurrent = 0x25;
constexpr std::uint8_t kVcoBand1 = 0x26;
constexpr std::uint8_t kVcoBand2 = 0x27;
constexpr std::uint8_t kVcoDev1 = 0x28;
constexpr std::uint8_t kVcoDev2 = 0x29;
constexpr std::uint8_t kBattery = 0x2C;
constexpr std::uint8_t kPageSelect = 0x35;
constexpr std::uint8_t kFcr = 0x3A;
constexpr std::uint8_t kAfep = 0x3C;

constexpr std::uint8_t kFifoModeBit = 0x02;    // FMS in 0x01
constexpr std::uint8_t kBatteryEnable = 0x01;  // BD_E in 0x2C, done at once
constexpr std::uint8_t kBatteryFlag = 0x10;    // BDF: supply above the threshold
constexpr std::uint8_t kValidPacketBit = 0x40; // VPOAK in 0x3A
constexpr std::uint16_t kFifoEndMask = 0x0FFF;
constexpr std::uint16_t kFifoEndReset = 0x003F;

// Power-on values: the chip comes up configured for its 1 Mbps mode on channel 0.
constexpr std::array<std::uint8_t, 64> kResetValues = {
    0x00, 0x60, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // 0x00
    0x00, 0x0C, 0x02, 0x21, 0x00, 0x1F, 0x00, 0x1E, // 0x08
    0x59, 0x74, 0x01, 0x32, 0x64, 0x2B, 0x40, 0x1B, // 0x10
    0x40, 0x70, 0x7B, 0xC0, 0x0C, 0xCA, 0x00, 0xC9, // 0x18
    0x00, 0x00, 0x00, 0x84, 0x01, 0x4F, 0xC0, 0x80, // 0x20
    0x10, 0x00, 0x00, 0xC0, 0x40, 0xA4, 0x57, 0x74, // 0x28
    0xF3, 0x33, 0x4D, 0x15, 0x0F, 0x00, 0x00, 0x01, // 0x30
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // 0x38
};

} // namespace

ChipModel::ChipModel()
{
    reset();
}

void ChipModel::reset()
{
    // Restores every written value and the FIFO end pointer and clears the pending transmission,
    // the battery flag and each sub-model, calibration results included.
    m_written = kResetValues;
    m_fifoEnd = kFifoEndReset;
    m_transmission.reset();
    m_batteryChecked = false;
    m_pages.reset();
    m_blocks.reset();
    m_fifo.reset();
    m_radio.reset();
    m_calibration.reset();
}

void ChipModel::writeRegister(std::uint8_t address, std::uint16_t value)
{
    // Register 0x03 keeps 12 bits of the value; any other address keeps the low byte, so 0x1234
    // written elsewhere stores 0x34.
    if (address == kFifoEnd)
        m_fifoEnd = value & kFifoEndMask;
    else
        writeByte(address, static_cast<std::uint8_t>(value & 0xFF));
}

std::uint16_t ChipModel::readRegister(std::uint8_t address)
{
    return address == kFifoEnd ? m_fifoEnd : readByte(address);
}

void ChipModel::writeBytes(std::uint8_t address, std::span<const std::uint8_t> bytes)
{
    if (address == kFifoEnd) {
        // Low byte, then high byte.
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // Even-indexed bytes replace the low byte, odd ones the high byte: 0x34 then 0x12
            // gives 0x1234, masked to 0x234.
            const int shift = i % 2 == 0 ? 0 : 8;
            m_fifoEnd = static_cast<std::uint16_t>((m_fifoEnd & ~(0xFF << shift)) | (bytes[i] << shift));
        }
        m_fifoEnd &= kFifoEndMask;
    } else if (address == kFifoData) {
        for (const std::uint8_t byte : bytes)
            m_fifo.write(byte);
    } else if (MemoryBlocks::isBlock(address)) {
        m_blocks.write(address, bytes, efuseSelected());
    } else if (address == PageBanks::kCodeI && selectedPage() == PageBanks::kDsss9Page) {
        // With page 9 selected, bytes to CodeI fill the DSSS block from its start and wrap once it
        // is full.
        const auto block = m_pages.dsss9();
        for (std::size_t i = 0; i < bytes.size(); ++i)
            block[i % block.size()] = bytes[i];
    } else {
        // Each byte goes through writeByte, so a plain register keeps only the last one but every
        // byte fires its side effects.
        for (const std::uint8_t byte : bytes)
            writeByte(address, byte);
    }
}

std::vector<std::uint8_t> ChipModel::readBytes(std::uint8_t address, std::size_t count)
{
    if (MemoryBlocks::isBlock(address))
        return m_blocks.read(address, count, efuseSelected());
    std::vector<std::uint8_t> bytes;
    bytes.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // FIFO end reads alternate low and high byte as in writeBytes; other addresses call
        // readByte once per requested byte.
        if (address == kFifoEnd)
            bytes.push_back(static_cast<std::uint8_t>(i % 2 == 0 ? m_fifoEnd & 0xFF : m_fifoEnd >> 8));
        else if (address == PageBanks::kCodeI && selectedPage() == PageBanks::kDsss9Page)
            bytes.push_back(m_pages.dsss9()[i % m_pages.dsss9().size()]);
        else
            bytes.push_back(readByte(address));
    }
    return bytes;
}

void ChipModel::strobe(std::uint8_t code)
{
    const Strobe strobe = decodeStrobe(code);
    if (strobe == Strobe::ResetWritePointer)
        m_fifo.resetWritePointer();
    else if (strobe == Strobe::ResetReadPointer)
        m_fifo.resetReadPointer();
    else {
        // Whether a Tx sends is decided before apply changes the radio state.
        const bool sends = strobe == Strobe::Tx && fifoMode() && m_fifo.loaded() && m_radio.onAir();
        m_radio.apply(strobe, fifoMode());
        // Only one packet waits; a second sending Tx before takeTransmission replaces it.
        if (sends)
            m_transmission = packetToSend();
    }
}

AirPacket ChipModel::packetToSend() const
{
    AirPacket packet;
    packet.channel = m_written[kChannel];
    const auto id = m_blocks.read(MemoryBlocks::kId, packet.id.size(), false);
    std::copy(id.begin(), id.end(), packet.id.begin());
    // The FIFO end pointer tells the packet length.
    packet.payload.resize(std::size_t(m_fifoEnd) + 1);
    // At the reset end value 0x3F the payload is FIFO bytes 0 to 63.
    for (std::size_t i = 0; i < packet.payload.size(); ++i)
        packet.payload[i] = m_fifo.at(i);
    return packet;
}

std::optional<AirPacket> ChipModel::takeTransmission()
{
    auto packet = std::move(m_transmission);
    // Moving from an optional leaves it engaged, so the reset keeps one packet from being taken
    // twice.
    m_transmission.reset();
    return packet;
}

bool ChipModel::receiveFromAir(const AirPacket& packet)
{
    // A packet is stored only while the radio waits for a FIFO packet, on the written channel and
    // with an ID equal to the eight bytes read from the ID block; otherwise the FIFO is left as it
    // is and false returned.
    if (!m_radio.receivingFifoPacket() || packet.channel != m_written[kChannel])
        return false;
    const auto id = m_blocks.read(MemoryBlocks::kId, packet.id.size(), false);
    if (!std::equal(id.begin(), id.end(), packet.id.begin()))
        return false;
    m_fifo.store(packet.payload.data(), packet.payload.size());
    return m_radio.receiveFromAir();
}

int ChipModel::selectedPage() const
{
    // Writing 0x90 to 0x35 selects page 9.
    return m_written[kPageSelect] >> 4;
}

bool ChipModel::efuseSelected() const
{
    const auto control = m_pages.read(PageBanks::kRomp, PageBanks::kEfuseControlPage);
    return control && (*control & PageBanks::kEfuseSwitch) != 0;
}

bool ChipModel::fifoMode() const
{
    return (m_written[kModeControl] & kFifoModeBit) != 0;
}

int ChipModel::vcoGroup() const
{
    return Calibration::channelGroup(m_written[kChannel], m_written[kGroupLow], m_written[kGroupHigh]);
}

void ChipModel::writeByte(std::uint8_t address, std::uint8_t value)
{
    if (address == kFifoData) {
        m_fifo.write(value);
    } else if (MemoryBlocks::isBlock(address)) {
        m_blocks.write(address, std::span<const std::uint8_t>(&value, 1), efuseSelected());
    } else if (PageBanks::isPaged(address)) {
        m_pages.write(address, selectedPage(), value);
    } else if (address < m_written.size()) {
        m_written[address] = value;
        // Writing 0x02 starts the enabled calibrations at once; those bits read back as 0.
        if (address == kCalibration)
            calibrate(value & Calibration::kOneShotBits);
        else if (address == kBattery && (value & kBatteryEnable))
            m_batteryChecked = true;
    }
}

std::uint8_t ChipModel::readByte(std::uint8_t address)
{
    const std::uint8_t written = address < m_written.size() ? m_written[address] : 0;
    switch (address) {
    case kMode:
        return m_radio.readStatus(m_fifo.loaded());
    case kCalibration:
        // Only bit 7 reads back.
        return written & static_cast<std::uint8_t>(~Calibration::kOneShotBits);
    case kFifoData:
        return m_fifo.read();
    case kRcOsc1:
        return m_calibration.rcOscillator();
    case kRcOsc3:
        return m_calibration.readRcBank(written);
    case kRxGain2:
        return m_calibration.rssiHigh();
    case kRxGain3:
        return m_calibration.rssiLow();
    case kRssi:
        return m_radio.readRssi();
    case kIfCal1:
        return m_calibration.readIfBank(written);
    case kIfCal2:
        return m_calibration.readIfCode(written);
    case kVcoCurrent:
        return m_calibration.readVcoCurrent(vcoGroup(), written);
    case kVcoBand1:
        return m_calibration.readVcoBand(vcoGroup(), written);
    case kVcoBand2:
        return m_calibration.readDag(vcoGroup());
    case kVcoDev1:
    case kVcoDev2:
        return m_calibration.readDeviation(vcoGroup());
    case kBattery:
        // Mask 0x6E keeps written bits 1 to 3, 5 and 6; bit 4 is BDF, set once a check was enabled
        // since the last reset.
        return static_cast<std::uint8_t>((written & 0x6E) | (m_batteryChecked ? kBatteryFlag : 0));
    case kFcr:
        return static_cast<std::uint8_t>((written & 0x03) | (m_radio.validPacket() ? kValidPacketBit : 0));
    case kAfep:
        // Only three bits of the sent count show: 9 packets read as 1.
        return static_cast<std::uint8_t>(m_radio.packetsSent() & 0x07);
    default:
        break;
    }
    if (MemoryBlocks::isBlock(address))
        return m_blocks.read(address, 1, efuseSelected()).front();
    if (PageBanks::isPaged(address))
        return readPage(address);
    return written;
}

std::uint8_t ChipModel::readPage(std::uint8_t address)
{
    const int page = selectedPage();
    // On DASP, pages 0, 1 and 8 to 10 read calibration results instead of stored bytes.
    if (address == PageBanks::kDasp) {
        if (const auto result = m_calibration.daspResult(page))
            return *result;
    }
    if (page == 0 && address == PageBanks::kCodeI)
        return static_cast<std::uint8_t>(m_radio.packetsReceived() & 0xFF); // frames received
    if (page == 0 && (address == PageBanks::kCodeII || address == PageBanks::kCodeIII))
        return 0; // multi-CRC failure flags: none
    return m_pages.read(address, page).value_or(0);
}

void ChipModel::calibrate(std::uint8_t enables)
{
    // A write with none of the seven enable bits set runs nothing.
    if (enables == 0)
        return;
    Calibration::Conditions conditions;
    conditions.channel = m_written[kChannel];
    conditions.groupLow = m_written[kGroupLow];
    conditions.groupHigh = m_written[kGroupHigh];
    conditions.ifSetting = m_written[kIfCal1];
    const int countLow = m_pages.read(PageBanks::kDasp, 10).value_or(0);
    // TGNUM: page 10 gives bits 7:0 and the top nibble of page 9 bits 11:8, so 0x10 and 0x90 give
    // 0x190 = 400.
    const int countHigh = m_pages.read(PageBanks::kDasp, 9).value_or(0) >> 4;
    conditions.rcTarget = (countHigh << 8) | countLow;
    // Clock and synthesizer are sampled at the write, so calibrating with the clock off fails the
    // IF search, and without the synthesizer the VCO searches fail.
    conditions.clockOn = m_radio.clockOn();
    conditions.synthesizerOn = m_radio.synthesizerOn();
    m_calibration.run(enables, conditions);
}

} // namespace Tavrik::Sim
