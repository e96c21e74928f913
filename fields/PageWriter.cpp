#include "fields/PageWriter.h"

#include "app/Prompts.h"

namespace Tavrik::Fields {

PageWriter::PageWriter(Registers::RegisterFile& registers, App::ProgramState& state, App::Reporting& reporting,
                       App::Shell& shell, Link::BoardCommands& commands, RegisterWriter cmdClick)
    : m_registers(registers), m_state(state), m_reporting(reporting), m_shell(shell), m_commands(commands),
      m_cmdClick(std::move(cmdClick))
{
}

int PageWriter::codeRegister(int entry)
{
    return entry < 13 ? 0x20 : entry < 26 ? 0x21 : 0x22;
}

int PageWriter::codePage(int entry)
{
    return entry < 13 ? entry : entry < 26 ? entry - 13 : entry - 26;
}

bool PageWriter::connected()
{
    if (m_state.F_OpenCommport)
        return true;
    App::ErrPrompt_CommPort(m_shell);
    return false;
}

void PageWriter::selectPage(int page)
{
    // The page goes into the high nibble of 0x35; the register file renews its shadow and map line.
    const int select = m_registers.Value[PageSelectRegister];
    m_registers.Value[PageSelectRegister] = (select & 0x0F) + 16 * page;
    m_cmdClick(PageSelectRegister);
}

void PageWriter::writePage(int address, int page, int value)
{
    selectPage(page);
    m_registers.Value[size_t(address)] = value;
    m_cmdClick(address);
}

void PageWriter::writeDaspPage(int page)
{
    if (page < 0 || page >= int(m_registers.DaspPageBank.size()) || !connected())
        return;
    writePage(DaspRegister, page, m_registers.DaspPageBank[size_t(page)]);
}

void PageWriter::writeRompPage(int page)
{
    if (page < 0 || page >= int(m_registers.RompPageBank.size()) || !connected())
        return;
    writePage(RompRegister, page, m_registers.RompPageBank[size_t(page)]);
    if (page == 7)
        writePage(RompRegister, 8, m_registers.RompPageBank[8]);
}

void PageWriter::Cmd_DSSS_W(int entry)
{
    if (entry < 0 || entry >= int(m_registers.CodePageBank.size()) || !connected())
        return;
    const int address = codeRegister(entry);
    const int page = codePage(entry);
    if (entry != 9) {
        writePage(address, page, m_registers.CodePageBank[size_t(entry)]);
        return;
    }
    selectPage(page);
    m_reporting.clearLog();
    if (!m_commands.WriteBytesRegister(address, m_registers.Dsss9Bank)) {
        // An unacknowledged burst is a failure, not a completed write.
        m_reporting.setStatus(QStringLiteral("Write Control Register Fail..."));
        return;
    }
    m_reporting.setStatus(QStringLiteral("Write Control Register Completed"));
    m_reporting.log(QStringLiteral(" > Write DSSS9..."));
    m_reporting.log(QStringLiteral(" ... Ok"));
}

void PageWriter::Cmd_DSSS_W_P2(int page)
{
    if (page < 0 || page > 12 || !connected())
        return;
    writePage(0x21, page, m_registers.CodePageBank[size_t(page + 13)]);
}

} // namespace Tavrik::Fields
