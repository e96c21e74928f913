#pragma once
// The multi-byte registers: ID (0x06, 8 bytes), key (0x36, 16 bytes), FCB with the address IDs
// (0x3D, 4 + 16 bytes) and 0x3F, which shows the 4-byte USID, or the 8 EFUSE bytes while the
// EFUSE switch is on. Block transfers start at byte 0 and wrap at the block's end.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Tavrik::Sim {

class MemoryBlocks
{
public:
    static constexpr std::uint8_t kId = 0x06;
    static constexpr std::uint8_t kKey = 0x36;
    static constexpr std::uint8_t kFcb = 0x3D;
    static constexpr std::uint8_t kUsid = 0x3F;

    MemoryBlocks();
    static bool isBlock(std::uint8_t address);

    // Clears the volatile blocks (ID, key, FCB); USID and EFUSE are permanent.
    void reset();
    // Writes bytes from byte 0 on; the USID is read-only.
    void write(std::uint8_t address, std::span<const std::uint8_t> bytes, bool efuseSelected);
    std::vector<std::uint8_t> read(std::uint8_t address, std::size_t count, bool efuseSelected) const;

private:
    std::span<const std::uint8_t> block(std::uint8_t address, bool efuseSelected) const;

    std::array<std::uint8_t, 8> m_id = {};
    std::array<std::uint8_t, 16> m_key = {};
    std::array<std::uint8_t, 20> m_fcb = {};
    std::array<std::uint8_t, 4> m_usid = {};
    std::array<std::uint8_t, 8> m_efuse = {};
};

} // namespace Tavrik::Sim
