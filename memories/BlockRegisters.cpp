/*
 * Reads and writes the chip's multi-byte registers through the shared BlockTransfer. Every action
 * first goes through start, which clears the log and checks the port. Writes take their bytes from
 * the field vectors built in the constructor; if any field is not a hex byte, bytesOf refuses the
 * whole block and nothing is sent. write(int) maps a register address to its writer for the
 * dispatcher.
 */
#include "memories/BlockRegisters.h"

#include "app/Prompts.h"
#include "link/HexText.h"
#include "registers/RegisterAddresses.h"

namespace Tavrik::Memories {

namespace {

using Registers::FcbRegister;
using Registers::IdDataRegister;
using Registers::KeyDataRegister;

// The same two status texts serve all three block writes.
const QString WriteDone = QStringLiteral("Write Control Register Completed");
const QString WriteFail = QStringLiteral("Write Control Register Fail...");

void filterHexKeys(const std::vector<ByteField>& fields)
{
    for (const ByteField& byteField : fields)
        byteField.field->setKeyFilter([](int key) { return Link::hexKeyFilter(key); });
}

} // namespace

BlockRegisters::BlockRegisters(BlockTransfer& transfer, const Link::Connection& connection,
                               App::Reporting& reporting, App::Shell& shell, Controls::ControlSet& controls)
    : m_transfer(transfer), m_connection(connection), m_reporting(reporting), m_shell(shell)
{
    // Fields are added in wire order: first 7, step -1, count 8 yields Text_IDcode(7) down to
    // Text_IDcode(0).
    addByteFields(m_id, controls, "Text_IDcode", "ID Data", 7, -1, 8);
    addByteFields(m_key, controls, "Text_KeyData", "Key Data", 15, -1, 16);
    addByteFields(m_fcb, controls, "Text_FCB", "FCB", 3, -1, 4);
    // The address IDs are appended to m_fcb after the four FCB bytes, so WriteFCB sends 4 + 16 =
    // 20 bytes as one block.
    addByteFields(m_fcb, controls, "Text_AddressID", "Address ID", 0, 1, 16);
    // The key data have no key filter.
    filterHexKeys(m_id);
    // Because m_fcb also holds the address-ID fields, they get the hex filter too.
    filterHexKeys(m_fcb);
}

bool BlockRegisters::start()
{
    m_reporting.clearLog();
    if (m_connection.F_OpenCommport)
        return true;
    App::ErrPrompt_CommPort(m_shell);
    return false;
}

void BlockRegisters::read(const BlockRead& block)
{
    if (start())
        m_transfer.read(block);
}

void BlockRegisters::ReadFEP()
{
    // The two FEP bytes are reversed before logging, so the byte received last is shown first.
    read({Registers::FifoEndPointerRegister, 2, QStringLiteral("Read FEP Fail"), QStringLiteral("Read FEP Completed"),
          QStringLiteral(" > Read FEP..."), true});
}

void BlockRegisters::ReadIDData()
{
    read({IdDataRegister, 8, QStringLiteral("Read ID Fail"), QStringLiteral("Read ID Completed"),
          QStringLiteral(" > Read ID...")});
}

void BlockRegisters::ReadKeyData()
{
    // The key read logs under the FCB's title.
    read({KeyDataRegister, 16, QStringLiteral("Read KEY Data Fail"), QStringLiteral("Read KEY Data Completed"),
          QStringLiteral(" > Read FCF...")});
}

void BlockRegisters::ReadFCB()
{
    read({FcbRegister, 4, QStringLiteral("Read FCF Fail"), QStringLiteral("Read FCB Completed"),
          QStringLiteral(" > Read FCF...")});
}

void BlockRegisters::ReadProductID()
{
    read({Registers::UsidRegister, 4, QStringLiteral("Read USID Fail"), QStringLiteral("Read USID Completed"),
          QStringLiteral(" > Read USID...")});
}

bool BlockRegisters::write(const BlockWrite& block, const std::vector<ByteField>& fields)
{
    if (!start())
        return false;
    // A nullopt from bytesOf means a message box has already named the bad field, and no write is
    // attempted.
    const auto bytes = m_transfer.bytesOf(fields);
    return bytes && m_transfer.write(block, *bytes);
}

bool BlockRegisters::WriteIDData()
{
    return write({IdDataRegister, WriteDone, WriteFail, QStringLiteral(" > Write ID...")}, m_id);
}

bool BlockRegisters::WriteKeyData()
{
    return write({KeyDataRegister, WriteDone, WriteFail, QStringLiteral(" > Write KEY DATA...")}, m_key);
}

bool BlockRegisters::WriteFCB()
{
    return write({FcbRegister, WriteDone, WriteFail, QStringLiteral(" > Write FCB...")}, m_fcb);
}

bool BlockRegisters::write(int address)
{
    switch (address) {
    case IdDataRegister:
        return WriteIDData();
    case KeyDataRegister:
        return WriteKeyData();
    case FcbRegister:
        return WriteFCB();
    // For any other address this returns false without clearing the log or sending anything.
    default:
        return false;
    }
}

} // namespace Tavrik::Memories
