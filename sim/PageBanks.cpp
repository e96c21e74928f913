/*
 * Keeps the per-page values of the five paged registers in fixed arrays, plus a separate 32-byte
 * DSSS9 block that is only reached through dsss9(). Callers test an address with isPaged, then
 * read or write one page by index. Both paths go through bank, which maps the address to its array
 * as a span, so one size check covers short banks and unknown addresses alike. The constructor
 * calls reset, which copies the power-on tables in.
 */
#include "PageBanks.h"

namespace Tavrik::Sim {

namespace {

// Power-on contents: the chip comes up configured for its 1 Mbps mode.
constexpr std::array<std::uint8_t, 13> kCodeIReset = {0x0E, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x02, 0, 0};
// Each table's length equals its member array's length in the header, which the plain array
// assignments in reset require.
constexpr std::array<std::uint8_t, 13> kCodeIIReset = {0x09, 0, 0, 0, 0, 0, 0xC0, 0, 0x7C, 0x4F, 0x01, 0x43, 0x3C};
constexpr std::array<std::uint8_t, 6> kCodeIIIReset = {0x00, 0x10, 0x00, 0x10, 0x00, 0x04};
constexpr std::array<std::uint8_t, 13> kDaspReset = {0x00, 0x01, 0xF0, 0x80, 0x80, 0x48, 0x07,
                                                     0xC0, 0x3A, 0x3E, 0xE8, 0x80, 0x00};
constexpr std::array<std::uint8_t, 12> kRompReset = {0x8C, 0x53, 0x1E, 0x64, 0x1A, 0x40,
                                                     0x60, 0x04, 0x00, 0x00, 0x00, 0x00};

} // namespace

// Lists the same five addresses as the switch in bank; a new paged register must be added to both.
bool PageBanks::isPaged(std::uint8_t address)
{
    return address == kCodeI || address == kCodeII || address == kCodeIII || address == kDasp || address == kRomp;
}

void PageBanks::reset()
{
    m_codeI = kCodeIReset;
    m_codeII = kCodeIIReset;
    m_codeIII = kCodeIIIReset;
    m_dasp = kDaspReset;
    m_romp = kRompReset;
    // DSSS9 has no power-on table here: all 32 bytes come up zero.
    m_dsss9.fill(0);
}

void PageBanks::write(std::uint8_t address, int page, std::uint8_t value)
{
    // The span aliases the member array, so assigning through it changes the stored page. For an
    // unknown address the span is empty, so every page fails the check. Example: Code III has 6
    // pages, so pages 0-5 are stored while 6 and -1 are dropped.
    const auto pages = bank(address);
    if (page >= 0 && static_cast<std::size_t>(page) < pages.size())
        pages[static_cast<std::size_t>(page)] = value;
}

std::optional<std::uint8_t> PageBanks::read(std::uint8_t address, int page) const
{
    const auto pages = bank(address);
    // An unpaged address gives an empty span of size 0, so it also ends up here with nullopt.
    if (page < 0 || static_cast<std::size_t>(page) >= pages.size())
        return std::nullopt;
    return pages[static_cast<std::size_t>(page)];
}

std::span<std::uint8_t> PageBanks::bank(std::uint8_t address)
{
    switch (address) {
    case kCodeI:
        return m_codeI;
    case kCodeII:
        return m_codeII;
    case kCodeIII:
        return m_codeIII;
    case kDasp:
        return m_dasp;
    case kRomp:
        return m_romp;
    default:
        return {};
    }
}

std::span<const std::uint8_t> PageBanks::bank(std::uint8_t address) const
{
    // Reuses the non-const lookup; nothing is written through it, and the result converts to a
    // span of const bytes.
    return const_cast<PageBanks*>(this)->bank(address);
}

} // namespace Tavrik::Sim
