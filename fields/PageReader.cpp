/*
 * Reads one page of a paged register and logs the result. Every read goes through readPage, which
 * checks the port and selects the page through PageWriter. It then clears the log, reads the
 * register and logs the read-back header. Each public reader then appends decoded text built from
 * LastReadValue. Page bounds come from the RegisterFile bank sizes, except Cmd_DSSS_R_P2, which is
 * fixed at 0..12.
 */
#include "fields/PageReader.h"

#include "app/Prompts.h"
#include "fields/PageLayout.h"
#include "fields/PageReadDecoding.h"
#include "registers/ReadBackDecoding.h"

namespace Tavrik::Fields {

namespace {

// The address line, the empty line and the byte line of a read-back.
constexpr int HeaderLines = 3;

} // namespace

PageReader::PageReader(Registers::RegisterFile& registers, const Link::Connection& connection, App::Reporting& reporting,
                       App::Shell& shell, Link::BoardCommands& commands, PageWriter& writer, App::Board board)
    : m_registers(registers), m_connection(connection), m_reporting(reporting), m_shell(shell), m_commands(commands),
      m_writer(writer), m_board(board)
{
}

bool PageReader::readPage(int address, int page)
{
    if (!m_connection.F_OpenCommport) {
        App::ErrPrompt_CommPort(m_shell);
        return false;
    }
    // The read goes ahead whatever selectPage returns.
    m_writer.selectPage(page);
    m_commands.LastReadValue = 0;
    // The log is cleared after the selection, so what the selection's write logged is dropped and
    // the log starts with this read.
    m_reporting.clearLog();
    if (!m_commands.ReadControlRegister(address)) {
        m_reporting.setStatus(QStringLiteral("Read Control Register Fail"));
        return false;
    }
    m_reporting.setStatus(QStringLiteral("Read Register Completed"));
    // A reply above 255 shows its low eight bits, as the register read-back does.
    const QStringList lines = Registers::readBackLines(address, m_commands.LastReadValue, m_board);
    // Only the first three read-back lines are logged, and the page decoding is appended after
    // them. readBackLines must return at least three lines here.
    for (const QString& line : lines.first(HeaderLines))
        m_reporting.log(line);
    return true;
}

void PageReader::append(const QString& text)
{
    // Empty text leaves the log alone. Otherwise the activity log is set to the current log text
    // plus the new text.
    if (!text.isEmpty())
        m_reporting.activityLog().setText(m_reporting.logText() + text);
}

void PageReader::readDaspPage(int page)
{
    // An index outside the bank, or a failed read, ends the call with nothing decoded.
    if (page < 0 || page >= int(m_registers.DaspPageBank.size()) || !readPage(Registers::DaspRegister, page))
        return;
    // On G1 the requested page has already been read and its header logged. The three calibration
    // pages are then read again together instead of decoding just the one page.
    if (m_board == App::Board::G1 && page >= 8 && page <= 10) {
        readDaspCalibration();
        return;
    }
    append(pageReadText(Registers::DaspRegister, page, m_commands.LastReadValue, m_board));
}

void PageReader::readDaspCalibration()
{
    // Each selection is a register write that starts the log afresh; the reads are not checked.
    int pages[3] = {};
    for (int i = 0; i < 3; ++i) {
        m_writer.selectPage(8 + i);
        m_commands.ReadControlRegister(Registers::DaspRegister);
        // Each entry takes whatever LastReadValue holds after its read.
        pages[i] = m_commands.LastReadValue;
    }
    append(daspCalibrationText(pages[0], pages[1], pages[2]));
}

void PageReader::readRompPage(int page)
{
    if (page < 0 || page >= int(m_registers.RompPageBank.size()) || !readPage(Registers::RompRegister, page))
        return;
    append(pageReadText(Registers::RompRegister, page, m_commands.LastReadValue, m_board));
}

void PageReader::Cmd_DSSS_R(int entry)
{
    if (entry < 0 || entry >= int(m_registers.CodePageBank.size()))
        return;
    // Example: entry 20 is page 7 of the second code register.
    const int address = PageLayout::codeRegister(entry);
    const int page = PageLayout::codePage(entry);
    if (readPage(address, page))
        append(pageReadText(address, page, m_commands.LastReadValue, m_board));
}

void PageReader::Cmd_DSSS_R_P2(int page)
{
    if (page < 0 || page > 12 || !readPage(Registers::CodeIIRegister, page))
        return;
    // Pages 1 to 12 log only the header lines; only page 0 gets a decoded line appended.
    if (page == 0)
        append(pageReadText(Registers::CodeIIRegister, 0, m_commands.LastReadValue, m_board));
}

} // namespace Tavrik::Fields
