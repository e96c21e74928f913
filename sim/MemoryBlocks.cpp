/*
 * Holds the contents of the multi-byte registers and serves block transfers; writes and reads both
 * start at byte 0 and wrap modulo the block's length. Address 0x3F picks USID or EFUSE by the
 * efuseSelected flag, and reset clears only the ID, key and FCB arrays.
 */
#include "MemoryBlocks.h"

namespace Tavrik::Sim {

namespace {

// This board's chip: its unique ID and the factory trim block in the EFUSE
// (FBG, CTR, BDC, STM, their checksum, then three unused bytes).
constexpr std::array<std::uint8_t, 4> kUsidBytes = {0x5A, 0x17, 0x40, 0xC3};
constexpr std::array<std::uint8_t, 8> kFactoryEfuse = {0x13, 0x20, 0x1E, 0x1A, 0x6B, 0x00, 0x00, 0x00};

void writeWrapped(std::span<std::uint8_t> block, std::span<const std::uint8_t> bytes)
{
    // Keeps the modulo below from dividing by a zero length.
    if (block.empty())
        return;
    // Writing 10 bytes to the 8-byte ID stores bytes 8 and 9 over positions 0 and 1.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        block[i % block.size()] = bytes[i];
}

} // namespace

MemoryBlocks::MemoryBlocks()
{
    m_usid = kUsidBytes;
    m_efuse = kFactoryEfuse;
}

bool MemoryBlocks::isBlock(std::uint8_t address)
{
    return address == kId || address == kKey || address == kFcb || address == kUsid;
}

void MemoryBlocks::reset()
{
    m_id.fill(0);
    m_key.fill(0);
    m_fcb.fill(0);
}

void MemoryBlocks::write(std::uint8_t address, std::span<const std::uint8_t> bytes, bool efuseSelected)
{
    switch (address) {
    case kId:
        writeWrapped(m_id, bytes);
        break;
    case kKey:
        writeWrapped(m_key, bytes);
        break;
    case kFcb:
        writeWrapped(m_fcb, bytes);
        break;
    case kUsid:
        // With EFUSE off, a write to 0x3F changes nothing, as the USID is read-only.
        if (efuseSelected)
            writeWrapped(m_efuse, bytes);
        break;
    default:
        break;
    }
}

std::vector<std::uint8_t> MemoryBlocks::read(std::uint8_t address, std::size_t count, bool efuseSelected) const
{
    const auto source = block(address, efuseSelected);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(count);
    // Reading 6 bytes of the 4-byte USID gives bytes 0,1,2,3,0,1. An address with no block leaves
    // the loop empty, and resize returns count zeros.
    for (std::size_t i = 0; i < count && !source.empty(); ++i)
        bytes.push_back(source[i % source.size()]);
    bytes.resize(count, 0);
    return bytes;
}

std::span<const std::uint8_t> MemoryBlocks::block(std::uint8_t address, bool efuseSelected) const
{
    switch (address) {
    case kId:
        return m_id;
    case kKey:
        return m_key;
    case kFcb:
        return m_fcb;
    case kUsid:
        return efuseSelected ? std::span<const std::uint8_t>(m_efuse) : std::span<const std::uint8_t>(m_usid);
    default:
        return {};
    }
}

} // namespace Tavrik::Sim
