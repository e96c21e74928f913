#pragma once
// The EFUSE buttons of the frame "USID": set the EFUSE switch (EFSW, ROMP page 9 bit 7), write the
// page, then write or read the 8 EFUSE bytes at register 0x3F.
#include "controls/CheckBox.h"
#include "controls/ControlSet.h"
#include "fields/PageWriter.h"
#include "link/Connection.h"
#include "memories/BlockTransfer.h"

namespace Tavrik::Memories {

class Efuse
{
public:
    static constexpr int EfuseBytes = 8;
    static constexpr int ControlPage = 9;

    // Takes Text_EFUSE(0..7), Cmd_EfuseWR(0) "Write" and (1) "Read", and the switch Check_ROMP9(7).
    Efuse(BlockTransfer& transfer, const Link::Connection& connection, App::Reporting& reporting, App::Shell& shell,
          Fields::PageWriter& pages, Controls::ControlSet& controls);

    // Click of Cmd_EfuseWR: 0 writes, 1 reads.
    void Cmd_EfuseWR_Click(int index);

private:
    BlockTransfer& m_transfer;
    const Link::Connection& m_connection;
    App::Reporting& m_reporting;
    App::Shell& m_shell;
    Fields::PageWriter& m_pages;
    Controls::CheckBox& m_switch;
    std::vector<ByteField> m_bytes;
};

} // namespace Tavrik::Memories
