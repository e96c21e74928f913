/*
 * Sends one register of the image to the board, with the frame chosen by address. The FIFO end
 * pointer goes out as two bytes parsed from its text field. FIFO data sends nothing. The ID, key
 * and FCB blocks go to the injected multi-byte writer. Every other register goes out as its image
 * value through WriteControlRegister. Each path that sends sets the status line, and on success it
 * logs the action followed by Ok. On the older board the constructor also wires Command1 to pack
 * the eight reset checkboxes into one byte for register 0x00.
 */
#include "registers/WriteDispatcher.h"

#include "app/Prompts.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "link/HexText.h"

namespace Tavrik::Registers {

namespace {

// Logged as its own line after each acknowledged write.
const QString Ok = QStringLiteral(" ... Ok");

} // namespace

WriteDispatcher::WriteDispatcher(RegisterFile& registers, const Link::Connection& connection, App::Reporting& reporting,
                                 App::Shell& shell, Link::BoardCommands& commands, Controls::ControlSet& controls,
                                 bool olderBoard)
    : m_registers(registers), m_connection(connection), m_reporting(reporting), m_shell(shell), m_commands(commands),
      m_fifoEnd(controls.get<Controls::TextField>(QStringLiteral("Text_FIFO1(0)")))
{
    // Only the older board's controls are looked up here; on other boards m_resetBits stays all
    // null and writeResetBits is never connected.
    if (olderBoard) {
        for (int bit = 0; bit < int(m_resetBits.size()); ++bit)
            m_resetBits[size_t(bit)] =
                &controls.get<Controls::CheckBox>(Controls::indexedName(QStringLiteral("Check_Data"), bit));
        controls.get<Controls::Button>(QStringLiteral("Command1")).onClick([this] { writeResetBits(); });
    }
}

QString WriteDispatcher::loadLine(int address, int value)
{
    // E.g. address 21 with value 0xC5 gives " > Load to Address(21)   0x00C5h": two blanks after
    // the parenthesis and one more before 0x.
    return QStringLiteral(" > Load to Address(") + QString::number(address) + QStringLiteral(")  ")
           + QStringLiteral(" 0x") + Link::hexDigits(value, 4) + QStringLiteral("h");
}

int WriteDispatcher::frameCount(int address) const
{
    // Must stay in step with Cmd_Click: 0x05 and out-of-range addresses send nothing, and a block
    // sends one frame only when a writer is set.
    if (address < 0 || address >= RegisterCount || address == FifoDataRegister)
        return 0;
    if (isBlock(address))
        return m_multiByteWriter ? 1 : 0;
    return 1;
}

bool WriteDispatcher::Cmd_Click(int address)
{
    // The log is cleared before any branch, so even the FIFO data no-op leaves an empty log.
    m_reporting.clearLog();
    if (address == FifoEndPointerRegister)
        return writeFifoEndPointer();
    if (address == FifoDataRegister)
        return true;
    // Tested before the range check; a block with no writer returns true without sending anything.
    if (isBlock(address))
        return !m_multiByteWriter || m_multiByteWriter(address);
    if (address < 0 || address >= RegisterCount)
        return false;
    const int value = m_registers.Value[size_t(address)];
    if (!m_commands.WriteControlRegister(address, value)) {
        m_reporting.setStatus(QStringLiteral("Write Control Register Fail..."));
        return false;
    }
    m_reporting.setStatus(QStringLiteral("Write Register Completed"));
    m_reporting.log(loadLine(address, value));
    m_reporting.log(Ok);
    return true;
}

bool WriteDispatcher::writeFifoEndPointer()
{
    bool isNumber = false;
    const double number = m_fifoEnd.text().trimmed().toDouble(&isNumber);
    // Text that is not a number sends 0; a number is clamped to 0..65535 and truncated, e.g.
    // "1000.7" becomes 1000, sent low byte first as 0xE8, 0x03.
    const int value = isNumber ? int(qBound(0.0, number, 65535.0)) : 0;
    m_commands.ByteScratch[0] = quint8(value % 256);
    m_commands.ByteScratch[1] = quint8(value / 256);
    // A write the board does not acknowledge is reported as failed, not as completed.
    if (!m_commands.WriteBytesRegister(FifoEndPointerRegister, 2)) {
        m_reporting.setStatus(QStringLiteral("Write Control Register Fail..."));
        return false;
    }
    m_reporting.setStatus(QStringLiteral("Write Control Register Completed"));
    m_reporting.log(QStringLiteral(" > Write FEP..."));
    m_reporting.log(Ok);
    return true;
}

void WriteDispatcher::writeResetBits()
{
    m_reporting.clearLog();
    // Like every board action: nothing goes out before a board has been found.
    if (!m_connection.F_OpenCommport) {
        App::ErrPrompt_CommPort(m_shell);
        return;
    }
    int byte = 0;
    // Check_Data(n) sets bit n: with boxes 0 and 7 ticked the byte is 0x81.
    for (int bit = 0; bit < int(m_resetBits.size()); ++bit)
        if (m_resetBits[size_t(bit)]->value())
            byte |= 1 << bit;
    m_commands.ByteScratch[0] = quint8(byte);
    // The boxes sit on the page of register 0x00, which is where the byte goes.
    if (!m_commands.WriteBytesRegister(ModeRegister, 1)) {
        m_reporting.setStatus(QStringLiteral("Write Control Register Fail..."));
        return;
    }
    m_reporting.setStatus(QStringLiteral("Write Register Completed"));
    m_reporting.log(loadLine(byte, byte));
    m_reporting.log(Ok);
}

} // namespace Tavrik::Registers
