#include "Radio.h"

#include <algorithm>

namespace Tavrik::Sim {

namespace {

// Status bits of register 0x00 as read.
constexpr std::uint8_t kTrer = 0x01;  // transmitter or receiver active
constexpr std::uint8_t kTrsr = 0x02;  // 1: transmitting
constexpr std::uint8_t kPller = 0x04; // synthesizer running
constexpr std::uint8_t kXer = 0x08;   // crystal running
constexpr std::uint8_t kCer = 0x10;   // regulators on
constexpr std::uint8_t kCrcf = 0x20;  // last packet failed its CRC

// The RSSI reading: a noise floor that wanders by at most 2 per reading, and packet levels.
constexpr int kFloorLow = 84;
constexpr int kFloorHigh = 104;
constexpr int kFloorStart = 92;
constexpr int kPacketLevel = 172;
constexpr std::uint32_t kNoiseSeed = 0x2545F491u;

} // namespace

Strobe decodeStrobe(std::uint8_t code)
{
    static constexpr Strobe kByIndex[16] = {
        Strobe::Sleep, Strobe::Idle, Strobe::Standby, Strobe::Pll, Strobe::Rx, Strobe::Tx,
        Strobe::ResetWritePointer, Strobe::ResetReadPointer, Strobe::DeepSleepTri, Strobe::None,
        Strobe::None, Strobe::DeepSleepHigh, Strobe::None, Strobe::None, Strobe::None, Strobe::None,
    };
    const int high = code >> 4;
    const int low = code & 0x0F;
    if (high != 0)
        return kByIndex[high];
    // 0x00-0x0F: the newer board's codes; 0x05 and the unused ones are the older board's
    // sleep strobe with a TX index n.
    const Strobe strobe = kByIndex[low];
    return strobe == Strobe::None || strobe == Strobe::Tx ? Strobe::Sleep : strobe;
}

void Radio::reset()
{
    m_state = State::Standby;
    m_returnState = State::Standby;
    m_rxFifoMode = false;
    m_polls = 0;
    m_validPacket = false;
    m_crcError = false;
    m_packetsSent = 0;
    m_packetsReceived = 0;
    m_rssi = kFloorStart;
    m_noise = kNoiseSeed;
}

void Radio::apply(Strobe strobe, bool fifoMode)
{
    switch (strobe) {
    case Strobe::Sleep:
        m_state = State::Sleep;
        break;
    case Strobe::DeepSleepTri:
    case Strobe::DeepSleepHigh:
        m_state = State::DeepSleep;
        break;
    case Strobe::Idle:
        m_state = State::Idle;
        break;
    case Strobe::Standby:
        m_state = State::Standby;
        break;
    case Strobe::Pll:
        m_state = State::Pll;
        break;
    case Strobe::Tx:
        if (m_state != State::Tx && m_state != State::Rx)
            m_returnState = m_state == State::Pll ? State::Pll : State::Standby;
        if (fifoMode) {
            // The packet leaves at once; the radio goes back where it came from.
            ++m_packetsSent;
            m_state = m_returnState;
        } else {
            m_state = State::Tx; // direct mode: transmits until the next strobe
        }
        break;
    case Strobe::Rx:
        if (m_state != State::Tx && m_state != State::Rx)
            m_returnState = m_state == State::Pll ? State::Pll : State::Standby;
        m_state = State::Rx;
        m_rxFifoMode = fifoMode;
        m_polls = 0;
        m_validPacket = false;
        m_crcError = false;
        m_rssi = static_cast<std::uint8_t>(std::clamp<int>(m_rssi, kFloorLow, kFloorHigh));
        break;
    case Strobe::ResetWritePointer:
    case Strobe::ResetReadPointer:
    case Strobe::None:
        break;
    }
}

std::uint8_t Radio::readStatus(bool fifoLoaded)
{
    if (m_state == State::Rx && m_rxFifoMode && !m_onAir && ++m_polls >= kPollsPerPacket)
        finishReception(fifoLoaded);
    return status();
}

bool Radio::receiveFromAir()
{
    if (!receivingFifoPacket())
        return false;
    finishReception(true);
    return true;
}

std::uint8_t Radio::readRssi()
{
    if (m_state == State::Rx) {
        const int step = static_cast<int>(nextNoise() % 5) - 2;
        m_rssi = static_cast<std::uint8_t>(std::clamp(m_rssi + step, kFloorLow, kFloorHigh));
    }
    return m_rssi;
}

std::uint8_t Radio::status() const
{
    std::uint8_t bits = m_crcError ? kCrcf : 0;
    switch (m_state) {
    case State::DeepSleep:
    case State::Sleep:
        break;
    case State::Idle:
        bits |= kCer;
        break;
    case State::Standby:
        bits |= kCer | kXer;
        break;
    case State::Pll:
        bits |= kCer | kXer | kPller;
        break;
    case State::Rx:
        bits |= kCer | kXer | kPller | kTrer;
        break;
    case State::Tx:
        bits |= kCer | kXer | kPller | kTrer | kTrsr;
        break;
    }
    return bits;
}

void Radio::finishReception(bool fifoLoaded)
{
    // The loopback packet is whatever the FIFO holds; an empty FIFO is a packet that failed.
    ++m_packetsReceived;
    m_validPacket = fifoLoaded;
    m_crcError = !fifoLoaded;
    m_rssi = static_cast<std::uint8_t>(kPacketLevel + static_cast<int>(nextNoise() % 7) - 3);
    m_state = m_returnState;
}

unsigned Radio::nextNoise()
{
    m_noise = m_noise * 1664525u + 1013904223u;
    return m_noise >> 24;
}

} // namespace Tavrik::Sim
