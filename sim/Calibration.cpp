/*
 * Models the chip's calibrations with fixed formulas: run fills the results of each enabled
 * calibration from the conditions the chip model samples, and the read functions merge those
 * results with the bits last written to each result register. VCO results sit in three slots, one
 * per channel group, and are read for the group of the channel at read time.
 */
#include "Calibration.h"

#include <algorithm>

namespace Tavrik::Sim {

namespace {

// On read this bit flags a failed search; when written it selects manual mode, and the register
// then reads its written low nibble with this bit clear.
constexpr std::uint8_t kFailFlag = 0x10;   // FBCF, VCCF, VBCF
constexpr std::uint8_t kManualFlag = 0x10; // MFBS, MVCS, MVBS as written
constexpr std::uint8_t kRail = 0x0F;       // a failed search ends at the top of its range

// Results of the internal references, as this chip sample measures them.
constexpr std::uint8_t kRssiHigh = 0x8C;
constexpr std::uint8_t kRssiLow = 0x2B;
constexpr std::uint8_t kAdcHigh = 0xB6;
constexpr std::uint8_t kAdcLow = 0x4A;
constexpr std::uint8_t kRcFine = 0x06;
constexpr std::uint8_t kRcBank = 0x09;

std::uint8_t withFlag(std::uint8_t value, bool failed)
{
    return static_cast<std::uint8_t>(value | (failed ? kFailFlag : 0));
}

} // namespace

int Calibration::channelGroup(int channel, int groupLow, int groupHigh)
{
    // With limits 50 and 100, channel 49 is group 0, 65 group 1 and 100 group 2.
    if (channel < groupLow)
        return 0;
    return channel < groupHigh ? 1 : 2;
}

void Calibration::reset()
{
    *this = Calibration();
}

void Calibration::run(std::uint8_t enables, const Conditions& conditions)
{
    if (enables & kFbc) {
        // The IF filter bank follows the IF clock setting (CKGS, bits 6:5 of 0x23).
        m_ifFailed = !conditions.clockOn;
        // ifSetting 0x40 has CKGS 2: bank 8 and code 0x0E + 4 = 0x12; with the clock off, bank
        // 0x0F and code 0x1F.
        m_ifBank = m_ifFailed ? kRail : static_cast<std::uint8_t>(6 + ((conditions.ifSetting >> 5) & 0x03));
        m_ifCode = m_ifFailed ? 0x1F : static_cast<std::uint8_t>(0x0E + m_ifBank / 2);
    }
    if (enables & kRssc) {
        m_rssiHigh = kRssiHigh;
        m_rssiLow = kRssiLow;
    }
    if (enables & kRcc) {
        // The ring oscillator is trimmed to the target count, landing a few counts above it.
        const int target = std::clamp(conditions.rcTarget, 0, 0x0FFF);
        // A target of 400 gives count 403 and coarse 10; the coarse code stops at 0x3F.
        m_rcCount = std::min(target + 3, 0x0FFF);
        m_rcCoarse = static_cast<std::uint8_t>(std::min(target / 40, 0x3F));
        m_rcFine = kRcFine;
        m_rcBank = kRcBank;
    }
    if (enables & kAdcc) {
        m_adcHigh = kAdcHigh;
        m_adcLow = kAdcLow;
    }
    if (enables & (kVcc | kVbc | kVdc)) {
        // The VCO calibrations need the synthesizer running; results are kept per channel group,
        // and higher channels need a higher VCO band and less current.
        const int channel = std::clamp(conditions.channel, 0, 255);
        // Channel 65 with the synthesizer on: current 12 - 1 = 11, band 2 + 3 = 5, DAG 0x60 + 16 =
        // 0x70, deviation 0x38 + 4 = 0x3C.
        VcoResult& result = m_vco[static_cast<std::size_t>(
            channelGroup(channel, conditions.groupLow, conditions.groupHigh))];
        // A failure marks only current and band; DAG and deviation are computed either way.
        const bool failed = !conditions.synthesizerOn;
        if (enables & kVcc) {
            result.currentFailed = failed;
            result.current = failed ? kRail : static_cast<std::uint8_t>(12 - channel / 64);
        }
        if (enables & kVbc) {
            result.bandFailed = failed;
            result.band = failed ? kRail : static_cast<std::uint8_t>(std::min(2 + channel / 20, 15));
            result.dag = static_cast<std::uint8_t>(0x60 + channel / 4);
        }
        if (enables & kVdc)
            result.deviation = static_cast<std::uint8_t>(0x38 + channel / 16);
    }
}

std::uint8_t Calibration::readIfBank(std::uint8_t written) const
{
    const std::uint8_t high = written & 0xE0;
    if (written & kManualFlag)
        return static_cast<std::uint8_t>(high | (written & 0x0F));
    return withFlag(static_cast<std::uint8_t>(high | m_ifBank), m_ifFailed);
}

std::uint8_t Calibration::readIfCode(std::uint8_t written) const
{
    // No manual path here: only the top three written bits show through.
    return static_cast<std::uint8_t>((written & 0xE0) | (m_ifCode & 0x1F));
}

std::uint8_t Calibration::readVcoCurrent(int group, std::uint8_t written) const
{
    const std::uint8_t high = written & 0xE0;
    if (written & kManualFlag)
        return static_cast<std::uint8_t>(high | (written & 0x0F));
    return withFlag(static_cast<std::uint8_t>(high | vco(group).current), vco(group).currentFailed);
}

std::uint8_t Calibration::readVcoBand(int group, std::uint8_t written) const
{
    const std::uint8_t high = written & 0xE0;
    if (written & kManualFlag)
        return static_cast<std::uint8_t>(high | (written & 0x0F));
    return withFlag(static_cast<std::uint8_t>(high | vco(group).band), vco(group).bandFailed);
}

std::uint8_t Calibration::readDag(int group) const
{
    return vco(group).dag;
}

std::uint8_t Calibration::readDeviation(int group) const
{
    return vco(group).deviation;
}

std::uint8_t Calibration::readRcBank(std::uint8_t written) const
{
    return static_cast<std::uint8_t>((written & 0xF0) | m_rcBank);
}

std::optional<std::uint8_t> Calibration::daspResult(int page) const
{
    switch (page) {
    case 0:
        return m_adcHigh;
    case 1:
        return m_adcLow;
    case 8: // RCOC[3:0], RCOR[3:0]
        // Coarse 10 and fine 6 read 0xA6.
        return static_cast<std::uint8_t>(((m_rcCoarse & 0x0F) << 4) | m_rcFine);
    case 9: // NUMLH[11:8], RCOC[5:4]
        // Count 403 (0x193) with coarse 10 reads 0x10 here and 0x93 on page 10.
        return static_cast<std::uint8_t>(((m_rcCount >> 8) << 4) | ((m_rcCoarse >> 4) & 0x03));
    case 10: // NUMLH[7:0]
        return static_cast<std::uint8_t>(m_rcCount & 0xFF);
    default:
        return std::nullopt;
    }
}

const Calibration::VcoResult& Calibration::vco(int group) const
{
    // Groups outside 0 to 2 are clamped to the nearest slot.
    return m_vco[static_cast<std::size_t>(std::clamp(group, 0, 2))];
}

} // namespace Tavrik::Sim
