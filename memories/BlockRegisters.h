#pragma once
// The multi-byte registers: readers of the FIFO end pointer, ID, key data, FCB and USID blocks for
// the Read column, and writers of the ID, key data and FCB blocks from their frames' fields.
#include "app/Shell.h"
#include "controls/ControlSet.h"
#include "link/Connection.h"
#include "memories/BlockTransfer.h"

namespace Tavrik::Memories {

class BlockRegisters
{
public:
    // Takes the fields of the frames "ID Data", "Key Data" and "FCB" and gives the ID, FCB and
    // address-ID fields the hex key filter.
    BlockRegisters(BlockTransfer& transfer, const Link::Connection& connection, App::Reporting& reporting,
                   App::Shell& shell, Controls::ControlSet& controls);

    void ReadFEP();
    void ReadIDData();
    void ReadKeyData();
    void ReadFCB();
    void ReadProductID();

    // Each true when the board acknowledged the block.
    bool WriteIDData();
    bool WriteKeyData();
    bool WriteFCB();
    // The writer of a block register (0x06, 0x36, 0x3D) for the write dispatcher.
    bool write(int address);

private:
    // Clears the log; false after the port-error prompt when no board has been found.
    bool start();
    void read(const BlockRead& block);
    bool write(const BlockWrite& block, const std::vector<ByteField>& fields);

    BlockTransfer& m_transfer;
    const Link::Connection& m_connection;
    App::Reporting& m_reporting;
    App::Shell& m_shell;
    // In wire order: ID bytes 7 to 0; key bytes 15 to 0; FCB bytes 3 to 0, then address IDs 0 to 15.
    std::vector<ByteField> m_id;
    std::vector<ByteField> m_key;
    std::vector<ByteField> m_fcb;
};

} // namespace Tavrik::Memories
