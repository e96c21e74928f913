#pragma once
// The radio's state machine driven by strobes: the state, the status bits of register 0x00,
// packets in FIFO mode (sent at once, received as a loopback of the FIFO) and the RSSI reading.
#include <cstdint>

namespace Tavrik::Sim {

// What a strobe code asks for. Both boards' codes are understood: the newer board sends the
// index itself (TX as 0x50 + n), the older board index x 16 + n.
enum class Strobe {
    Sleep,
    Idle,
    Standby,
    Pll,
    Rx,
    Tx,
    ResetWritePointer,
    ResetReadPointer,
    DeepSleepTri,
    DeepSleepHigh,
    None,
};

Strobe decodeStrobe(std::uint8_t code);

class Radio
{
public:
    enum class State { DeepSleep, Sleep, Idle, Standby, Pll, Rx, Tx };

    // Status poll reads of register 0x00 in FIFO-mode RX until the packet has arrived.
    static constexpr int kPollsPerPacket = 3;

    Radio() { reset(); }
    // After a chip reset the radio is in standby, counters and flags cleared.
    void reset();
    // A state strobe; fifoMode is FMS (register 0x01 bit 1).
    void apply(Strobe strobe, bool fifoMode);
    // The read meaning of register 0x00. In FIFO-mode RX each read is one poll of the receiver;
    // the packet completes on the kPollsPerPacket-th poll and is valid when fifoLoaded.
    std::uint8_t readStatus(bool fifoLoaded);
    // The read meaning of register 0x1E: in RX a slowly wandering noise floor, otherwise the
    // last measured value (after a reception: the packet's signal level).
    std::uint8_t readRssi();
    // On a shared air, FIFO-mode reception waits for a packet from another board instead of
    // receiving the FIFO back after a few polls.
    void setOnAir(bool onAir) { m_onAir = onAir; }
    bool onAir() const { return m_onAir; }
    // A valid packet from the air ends a FIFO-mode reception; false when not receiving one.
    bool receiveFromAir();
    bool receivingFifoPacket() const { return m_state == State::Rx && m_rxFifoMode; }

    State state() const { return m_state; }
    bool validPacket() const { return m_validPacket; }
    bool synthesizerOn() const { return m_state == State::Pll || m_state == State::Rx || m_state == State::Tx; }
    bool clockOn() const { return synthesizerOn() || m_state == State::Standby; }
    unsigned packetsSent() const { return m_packetsSent; }
    unsigned packetsReceived() const { return m_packetsReceived; }

private:
    std::uint8_t status() const;
    void finishReception(bool fifoLoaded);
    unsigned nextNoise();

    State m_state = State::Standby;
    State m_returnState = State::Standby; // where TX and RX go back to when done
    bool m_rxFifoMode = false;
    bool m_onAir = false;
    int m_polls = 0;
    bool m_validPacket = false;
    bool m_crcError = false;
    unsigned m_packetsSent = 0;
    unsigned m_packetsReceived = 0;
    std::uint8_t m_rssi = 0;
    std::uint32_t m_noise = 0;
};

} // namespace Tavrik::Sim
