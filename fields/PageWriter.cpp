/*
 * Writes pages of the paged registers as two Cmd_Click frames. The page number first goes into the
 * high nibble of the page select register and is sent; then the value is stored in the target
 * register and sent. The public writers check the index against the bank size and the port, then
 * take the value from the bank. PageReader uses selectPage for its reads as well. DSSS9 is the
 * exception: it is one burst sent through BoardCommands.
 */
#include "fields/PageWriter.h"

#include "app/Prompts.h"
#include "fields/PageLayout.h"

namespace Tavrik::Fields {

using Registers::DaspRegister;
using Registers::PageSelectRegister;
using Registers::RompRegister;

PageWriter::PageWriter(Registers::RegisterFile& registers, const Link::Connection& connection, App::Reporting& reporting,
                       App::Shell& shell, Link::BoardCommands& commands, RegisterWriter cmdClick)
    : m_registers(registers), m_connection(connection), m_reporting(reporting), m_shell(shell), m_commands(commands),
      m_cmdClick(std::move(cmdClick))
{
}

bool PageWriter::connected()
{
    if (m_connection.F_OpenCommport)
        return true;
    App::ErrPrompt_CommPort(m_shell);
    return false;
}

bool PageWriter::selectPage(int page)
{
    // The page goes into the high nibble of 0x35; the register file renews its shadow and map line.
    const int select = m_registers.Value[PageSelectRegister];
    // The low nibble is kept. Example: select 0x03 and page 5 give 0x03 + 80 = 0x53.
    m_registers.Value[PageSelectRegister] = (select & 0x0F) + 16 * page;
    return m_cmdClick(PageSelectRegister);
}

bool PageWriter::writePage(int address, int page, int value)
{
    // The page byte goes out even when the selection failed; the page counts as written only when
    // both frames were taken.
    const bool selected = selectPage(page);
    // The value is stored in the register file first, because Cmd_Click sends what Value holds at
    // that address.
    m_registers.Value[size_t(address)] = value;
    const bool written = m_cmdClick(address);
    return selected && written;
}

bool PageWriter::writeDaspPage(int page)
{
    if (page < 0 || page >= int(m_registers.DaspPageBank.size()) || !connected())
        return false;
    return writePage(DaspRegister, page, m_registers.DaspPageBank[size_t(page)]);
}

bool PageWriter::writeRompPage(int page)
{
    if (page < 0 || page >= int(m_registers.RompPageBank.size()) || !connected())
        return false;
    bool written = writePage(RompRegister, page, m_registers.RompPageBank[size_t(page)]);
    // writePage is called before the && is evaluated, so page 8 is sent even when page 7 failed;
    // the result is true only if both succeed.
    if (page == 7)
        written = writePage(RompRegister, 8, m_registers.RompPageBank[8]) && written;
    return written;
}

bool PageWriter::Cmd_DSSS_W(int entry)
{
    if (entry < 0 || entry >= int(m_registers.CodePageBank.size()) || !connected())
        return false;
    const int address = PageLayout::codeRegister(entry);
    const int page = PageLayout::codePage(entry);
    // Every entry other than 9 is a single page byte from CodePageBank.
    if (entry != 9)
        return writePage(address, page, m_registers.CodePageBank[size_t(entry)]);
    const bool selected = selectPage(page);
    m_reporting.clearLog();
    // Entry 9 sends the whole Dsss9Bank as one burst to the register chosen above, after the page
    // selection.
    if (!m_commands.WriteBytesRegister(address, m_registers.Dsss9Bank)) {
        // An unacknowledged burst is a failure, not a completed write.
        m_reporting.setStatus(QStringLiteral("Write Control Register Fail..."));
        return false;
    }
    m_reporting.setStatus(QStringLiteral("Write Control Register Completed"));
    m_reporting.log(QStringLiteral(" > Write DSSS9..."));
    m_reporting.log(QStringLiteral(" ... Ok"));
    // Success also needs the page selection to have been acknowledged.
    return selected;
}

bool PageWriter::Cmd_DSSS_W_P2(int page)
{
    if (page < 0 || page > 12 || !connected())
        return false;
    // page + 13 is the global entry of that page of the second code register. Example: page 2
    // writes CodePageBank[15], the same byte as Cmd_DSSS_W(15).
    return writePage(Registers::CodeIIRegister, page, m_registers.CodePageBank[size_t(page + 13)]);
}

} // namespace Tavrik::Fields
