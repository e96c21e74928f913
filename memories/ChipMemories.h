#pragma once
// The special memories of one program run: the block registers and the EFUSE in both programs, OTP
// programming and trimming in the older one; wired into the write dispatcher and the Read column.
#include "fields/PageWriter.h"
#include "memories/BlockRegisters.h"
#include "memories/BlockTransfer.h"
#include "memories/Efuse.h"
#include "memories/OtpProgramming.h"
#include "memories/Trimming.h"
#include "registers/ReadBack.h"
#include "registers/WriteDispatcher.h"

#include <memory>

namespace Tavrik::Memories {

class ChipMemories
{
public:
    struct Context
    {
        Link::BoardCommands& commands;
        const Link::Connection& connection;
        App::Reporting& reporting;
        App::Shell& shell;
        const App::ProgramIdentity& identity;
        Controls::ControlSet& controls;
        Fields::PageWriter& pages;
        OtpState& otp;
    };

    ChipMemories(const Context& context, bool olderBoard);

    // Hands the block registers to the dispatcher and the multi-byte readers to the Read column.
    void attach(Registers::WriteDispatcher& dispatcher, Registers::ReadBack& readBack);

    BlockRegisters& blocks() { return m_blocks; }
    Efuse& efuse() { return m_efuse; }

private:
    BlockTransfer m_transfer;
    BlockRegisters m_blocks;
    Efuse m_efuse;
    std::unique_ptr<OtpProgramming> m_otp;
    std::unique_ptr<Trimming> m_trimming;
};

} // namespace Tavrik::Memories
