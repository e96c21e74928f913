#pragma once
// The paged registers 0x20, 0x21, 0x22 (Code I-III), 0x2A (DASP) and 0x38 (ROMP), whose page is
// chosen by the high nibble of register 0x35, and the 32-byte DSSS9 block on page 9 of 0x20.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace Tavrik::Sim {

class PageBanks
{
public:
    static constexpr std::uint8_t kCodeI = 0x20;
    static constexpr std::uint8_t kCodeII = 0x21;
    static constexpr std::uint8_t kCodeIII = 0x22;
    static constexpr std::uint8_t kDasp = 0x2A;
    static constexpr std::uint8_t kRomp = 0x38;
    static constexpr int kDsss9Page = 9;
    static constexpr int kEfuseControlPage = 9; // ROMP page 9: EFB, EFRE, EFWE, EFSW
    static constexpr std::uint8_t kEfuseSwitch = 0x80;

    PageBanks() { reset(); }
    static bool isPaged(std::uint8_t address);

    // Back to the chip's reset values.
    void reset();
    // Writes one page; pages the register does not have are ignored.
    void write(std::uint8_t address, int page, std::uint8_t value);
    // The stored page value; nothing for pages the register does not have.
    std::optional<std::uint8_t> read(std::uint8_t address, int page) const;
    // The DSSS9 block, 32 bytes.
    std::span<std::uint8_t> dsss9() { return m_dsss9; }

private:
    std::span<std::uint8_t> bank(std::uint8_t address);
    std::span<const std::uint8_t> bank(std::uint8_t address) const;

    std::array<std::uint8_t, 13> m_codeI = {};
    std::array<std::uint8_t, 13> m_codeII = {};
    std::array<std::uint8_t, 6> m_codeIII = {};
    std::array<std::uint8_t, 13> m_dasp = {};
    std::array<std::uint8_t, 12> m_romp = {};
    std::array<std::uint8_t, 32> m_dsss9 = {};
};

} // namespace Tavrik::Sim
