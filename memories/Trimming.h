#pragma once
// The older board's frame "Trimming function": reads the 8-byte trimming block from the EFUSE and
// checks its sum, copies the four trim values into their ROMP fields and pages, and programs the
// block into the EFUSE bank by bank.
#include "controls/CheckBox.h"
#include "controls/ControlSet.h"
#include "fields/PageWriter.h"
#include "link/Connection.h"
#include "memories/BlockTransfer.h"

#include <array>

namespace Tavrik::Memories {

class Trimming
{
public:
    static constexpr int BlockBytes = 8;
    // Byte 4 holds (byte 0 + byte 1 + byte 2 + byte 3) mod 256.
    static constexpr int ChecksumByte = 4;

    // Takes Text_TrimmingValue(0..7), Cmd_Trimming(0..2), the EFUSE control of ROMP page 9 and the
    // four ROMP trim fields.
    Trimming(BlockTransfer& transfer, const Link::Connection& connection, App::Reporting& reporting, App::Shell& shell,
             const App::ProgramIdentity& identity, Fields::PageWriter& pages, Controls::ControlSet& controls);

    static int checksum(std::span<const quint8> block);
    // The value of a trimming field: a decimal number 0 to 255, nothing for any other text.
    static std::optional<quint8> decimalByte(const QString& text);

    // Click of Cmd_Trimming: 0 reads, 1 replaces the ROMP trim fields, 2 writes.
    void Cmd_Trimming_Click(int index);
    void readTrimmingValue();
    void replaceToConfig();
    void writeTrimmingValue();

private:
    // Sets EFB (Text_ROMP9(0)) when efb >= 0, EFRE, EFWE and EFSW, then writes ROMP page 9.
    bool writeControl(int efb, bool efre, bool efwe, bool efsw);

    BlockTransfer& m_transfer;
    const Link::Connection& m_connection;
    App::Reporting& m_reporting;
    App::Shell& m_shell;
    const App::ProgramIdentity& m_identity;
    Fields::PageWriter& m_pages;
    std::array<Controls::TextField*, BlockBytes> m_values{};
    Controls::TextField& m_efb;
    Controls::CheckBox& m_efre;
    Controls::CheckBox& m_efwe;
    Controls::CheckBox& m_efsw;
    // FBG, CTR, BDC and STM in the ROMP pages 1, 2, 0 and 4.
    std::array<Controls::TextField*, 4> m_trimFields{};
};

} // namespace Tavrik::Memories
