/*
 * Builds one BlockTransfer and shares it with the block registers and the EFUSE. On the older
 * board it also builds OTP programming and trimming. m_transfer is declared before the members
 * that hold a reference to it, so it is constructed first. attach then routes multi-byte writes
 * and the Read column's multi-byte reads to the block registers.
 */
#include "memories/ChipMemories.h"

namespace Tavrik::Memories {

ChipMemories::ChipMemories(const Context& c, bool olderBoard)
    : m_transfer(c.commands, c.reporting, c.shell, c.identity),
      m_blocks(m_transfer, c.connection, c.reporting, c.shell, c.controls),
      m_efuse(m_transfer, c.connection, c.reporting, c.shell, c.pages, c.controls)
{
    // On the newer board m_otp and m_trimming stay null, so their buttons get no handlers.
    if (!olderBoard)
        return;
    m_otp = std::make_unique<OtpProgramming>(c.otp, c.commands, c.connection, c.reporting, c.shell, c.controls);
    m_trimming = std::make_unique<Trimming>(m_transfer, c.connection, c.reporting, c.shell, c.identity, c.pages,
                                            c.controls);
}

void ChipMemories::attach(Registers::WriteDispatcher& dispatcher, Registers::ReadBack& readBack)
{
    using Registers::ReadBackKind;
    // Addresses other than the three block registers make the writer return false.
    dispatcher.setMultiByteWriter([this](int address) { return m_blocks.write(address); });
    readBack.setReader(ReadBackKind::ReadFEP, [this] { m_blocks.ReadFEP(); });
    readBack.setReader(ReadBackKind::ReadIDData, [this] { m_blocks.ReadIDData(); });
    readBack.setReader(ReadBackKind::ReadKeyData, [this] { m_blocks.ReadKeyData(); });
    readBack.setReader(ReadBackKind::ReadFCB, [this] { m_blocks.ReadFCB(); });
    readBack.setReader(ReadBackKind::ReadProductID, [this] { m_blocks.ReadProductID(); });
}

} // namespace Tavrik::Memories
