/*
 * Handles a click in the Read column. It looks up the register's read-back kind in the board's
 * table and hands multi-byte kinds to their installed reader. For a decoded register it reads one
 * byte over the board link and logs the lines that readBackLines builds.
 */
#include "registers/ReadBack.h"

#include "app/Prompts.h"
#include "registers/ReadBackDecoding.h"

namespace Tavrik::Registers {

ReadBack::ReadBack(Link::BoardCommands& board, const Link::Connection& connection, App::Reporting& reporting,
                   App::Shell& shell, App::Board variant)
    : m_board(board), m_connection(connection), m_reporting(reporting), m_shell(shell), m_variant(variant)
{
}

void ReadBack::readRegister(int address)
{
    if (!isRegisterAddress(address))
        return;
    const ReadBackKind kind = registerTable(m_variant)[size_t(address)].readBack;
    if (kind == ReadBackKind::None)
        return;
    // Any kind other than None and Decoded goes to its reader; a kind with no reader, or with an
    // empty one, does nothing.
    if (kind != ReadBackKind::Decoded) {
        if (const auto reader = m_readers.find(kind); reader != m_readers.end() && reader->second)
            reader->second();
        return;
    }
    if (!m_connection.F_OpenCommport) {
        App::ErrPrompt_CommPort(m_shell);
        return;
    }
    m_board.LastReadValue = 0;
    m_reporting.clearLog();
    if (!m_board.ReadControlRegister(address)) {
        m_reporting.setStatus(QStringLiteral("Read Control Register Fail"));
        return;
    }
    m_reporting.setStatus(QStringLiteral("Read Register Completed"));
    for (const QString& line : readBackLines(address, m_board.LastReadValue, m_variant))
        m_reporting.log(line);
}

} // namespace Tavrik::Registers
