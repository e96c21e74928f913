#pragma once
// The chip's self-calibrations, run when their enable bits are written to register 0x02, and the
// read meanings of the result registers: IF filter bank (0x23, 0x24), VCO current, band, DAG and
// deviation per PLL channel group (0x25 to 0x29), RSSI (0x1B, 0x1C), RC oscillator (0x07, 0x09,
// DASP pages 8 to 10) and ADC (DASP pages 0 and 1).
#include <array>
#include <cstdint>
#include <optional>

namespace Tavrik::Sim {

class Calibration
{
public:
    // Register 0x02 enable bits.
    static constexpr std::uint8_t kRssc = 0x01;
    static constexpr std::uint8_t kFbc = 0x02;
    static constexpr std::uint8_t kVdc = 0x04;
    static constexpr std::uint8_t kVbc = 0x08;
    static constexpr std::uint8_t kVcc = 0x10;
    static constexpr std::uint8_t kRcc = 0x20;
    static constexpr std::uint8_t kAdcc = 0x40;
    static constexpr std::uint8_t kOneShotBits = 0x7F; // done at once, read back as 0

    // What the calibrations see of the chip when they run.
    struct Conditions
    {
        int channel = 0;           // register 0x0E
        int groupLow = 0;          // CHGL, register 0x13
        int groupHigh = 0;         // CHGH, register 0x14
        std::uint8_t ifSetting = 0; // register 0x23 as written
        int rcTarget = 0;          // TGNUM[11:0] from DASP pages 9 and 10
        bool clockOn = false;      // crystal running (standby or above)
        bool synthesizerOn = false; // PLL running (PLL, RX or TX)
    };

    // Channel group of a channel: 0 below CHGL, 1 below CHGH, else 2.
    static int channelGroup(int channel, int groupLow, int groupHigh);

    // Results cleared (chip reset).
    void reset();
    void run(std::uint8_t enables, const Conditions& conditions);

    // Read meanings; `written` is the register's written value, whose unrelated bits show through.
    std::uint8_t readIfBank(std::uint8_t written) const;            // 0x23: FB[3:0], FBCF
    std::uint8_t readIfCode(std::uint8_t written) const;            // 0x24: FCD[4:0]
    std::uint8_t readVcoCurrent(int group, std::uint8_t written) const; // 0x25: VCB[3:0], VCCF
    std::uint8_t readVcoBand(int group, std::uint8_t written) const;    // 0x26: VB[3:0], VBCF
    std::uint8_t readDag(int group) const;                          // 0x27: ADAG
    std::uint8_t readDeviation(int group) const;                    // 0x28 DEVA, 0x29 ADEV
    std::uint8_t rssiHigh() const { return m_rssiHigh; }            // 0x1B: RHC
    std::uint8_t rssiLow() const { return m_rssiLow; }              // 0x1C: RLC
    std::uint8_t rcOscillator() const { return m_rcCoarse; }        // 0x07: RCOC
    std::uint8_t readRcBank(std::uint8_t written) const;            // 0x09: RCBNK[3:0]
    // DASP pages 0, 1 (ADC) and 8, 9, 10 (RC oscillator) read results; other pages nothing.
    std::optional<std::uint8_t> daspResult(int page) const;

private:
    struct VcoResult
    {
        std::uint8_t current = 0;
        bool currentFailed = false;
        std::uint8_t band = 0;
        bool bandFailed = false;
        std::uint8_t dag = 0;
        std::uint8_t deviation = 0;
    };
    const VcoResult& vco(int group) const;

    std::uint8_t m_ifBank = 0;
    bool m_ifFailed = false;
    std::uint8_t m_ifCode = 0;
    std::array<VcoResult, 3> m_vco = {};
    std::uint8_t m_rssiHigh = 0;
    std::uint8_t m_rssiLow = 0;
    std::uint8_t m_rcCoarse = 0; // RCOC, 6 bits
    std::uint8_t m_rcFine = 0;   // RCOR, 4 bits
    std::uint8_t m_rcBank = 0;   // RCBNK, 4 bits
    int m_rcCount = 0;           // NUMLH, 12 bits
    std::uint8_t m_adcHigh = 0;
    std::uint8_t m_adcLow = 0;
};

} // namespace Tavrik::Sim
