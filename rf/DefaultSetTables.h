#pragma once
// The ready-made register values of the ZQ740: the three default register sets and the four
// data-rate presets of the "Load" button.
#include "registers/RegisterImage.h"

#include <array>
#include <cstdint>

namespace Tavrik::Rf {

enum class DataRate { Rate4Mbps, Rate2Mbps, Rate1Mbps };

// One default register set: the 64 control registers and the page banks of 0x20 to 0x22, 0x2A
// and 0x38. No set holds DSSS9 numbers.
struct DefaultSet
{
    std::array<std::uint8_t, 64> registers;
    std::array<std::uint8_t, 32> codePages;
    std::array<std::uint8_t, 13> daspPages;
    std::array<std::uint8_t, 12> rompPages;

    // Stores the set into an image: the registers, then the code, DASP and ROMP banks, each in
    // index order; the DSSS9 numbers stay as they are.
    void applyTo(Registers::RegisterImage& image) const;
    // The set as an image of its own, its DSSS9 numbers 0.
    Registers::RegisterImage image() const;
};

const DefaultSet& defaultSet(DataRate rate);

// The frequency setup and the ID bytes every set carries.
inline constexpr const char* DefaultCrystalFreq = "16";
inline constexpr const char* DefaultCompFreq = "16";
inline constexpr const char* DefaultRFBaseFreq = "5725.001";
inline constexpr const char* DefaultChannel = "65";
// ID byte texts by field element (element 7 is "34").
inline constexpr std::array<const char*, 8> DefaultIdBytes = {"E7", "45", "33", "C7", "8C", "C5", "75", "34"};

// The presets "1M", "2M", "3M", "4M": the registers in the order they are applied and written,
// and each preset's values for them.
inline constexpr std::array<int, 7> PresetRegisters = {0x15, 0x16, 0x1C, 0x23, 0x28, 0x2B, 0x37};
inline constexpr std::array<std::array<std::uint8_t, 7>, 4> PresetValues = {{
    {0x2D, 0x40, 0xCC, 0x85, 0x70, 0x42, 0x17}, // 1M
    {0x2E, 0x40, 0xDC, 0xA5, 0x70, 0x83, 0x37}, // 2M
    {0x2F, 0x30, 0xEC, 0xC5, 0x50, 0xC3, 0x57}, // 3M
    {0x2F, 0x40, 0xFC, 0xE5, 0x70, 0xC3, 0x77}, // 4M
}};

} // namespace Tavrik::Rf
