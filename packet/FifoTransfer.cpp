/*
 * Serves three buttons: loading a TX data file into the TX data buffer, writing that buffer into
 * the FIFO data register, and listing bytes read from that register in the activity log. Both
 * transfers move FEP + 1 bytes, taken from the stored value of the FIFO end pointer register
 * rather than read from the chip. Writes go out in 16-byte frames through writeFifoBlocks, and
 * reads come in groups of eight, each logged with its offset. A file replaces TxData only after it
 * parses completely.
 */
#include "packet/FifoTransfer.h"

#include "app/Prompts.h"
#include "controls/Button.h"
#include "files/BoundedRead.h"
#include "files/SharedFileDialog.h"
#include "link/HexText.h"
#include "packet/FifoBlocks.h"
#include "packet/TxDataFile.h"
#include "registers/RegisterAddresses.h"

#include <algorithm>

namespace Tavrik::Packet {

namespace {

// Bytes fetched per read; each group becomes one log line.
constexpr int ReadGroup = 8;
// A TX data file is a few kilobytes; beyond this only a start holding every counted line is read.
constexpr qint64 ReadLimit = 1 << 20;

} // namespace

FifoTransfer::FifoTransfer(Controls::ControlSet& controls, Registers::RegisterFile& registers, PacketState& state,
                           const Link::Connection& connection, App::Reporting& reporting, App::Shell& shell,
                           Link::BoardCommands& commands, Files::SharedFileDialog& dialog,
                           const App::ProgramIdentity& identity)
    : m_registers(registers), m_state(state), m_connection(connection), m_reporting(reporting), m_shell(shell),
      m_commands(commands), m_dialog(dialog), m_identity(identity)
{
    controls.get<Controls::Button>(QStringLiteral("Cmd_FileLoadIn")).onClick([this] { Cmd_FileLoadIn_Click(); });
    controls.get<Controls::Button>(QStringLiteral("Cmd_WritetoFIFO")).onClick([this] { Cmd_WritetoFIFO_Click(); });
    controls.get<Controls::Button>(QStringLiteral("Cmd_ReadFromFIFO")).onClick([this] { Cmd_ReadFromFIFO_Click(); });
}

int FifoTransfer::transferLength() const
{
    // For example, a stored end pointer of 63 gives 64 bytes.
    return m_registers.Value[Registers::FifoEndPointerRegister] + 1;
}

void FifoTransfer::showError(const QString& text)
{
    m_shell.messageBox(text, m_identity.Label_Name, App::MessageButtons::Ok, App::MessageIcon::Error);
}

void FifoTransfer::Cmd_FileLoadIn_Click()
{
    if (const auto path = m_dialog.askOpen(Files::FileUse::TxData, QStringLiteral("Open"), Filter))
        loadTxDataFile(*path);
}

bool FifoTransfer::loadTxDataFile(const QString& path)
{
    const Files::BoundedRead read = Files::readFileStart(path, ReadLimit);
    switch (read.problem) {
    case Files::BoundedRead::Problem::None:
        break;
    case Files::BoundedRead::Problem::NotRegularFile:
        showError(QStringLiteral("%1 is not a TX data file:\nit is not a regular file.").arg(path));
        return false;
    case Files::BoundedRead::Problem::CannotOpen:
        showError(QStringLiteral("%1 cannot be opened:\n%2").arg(path, read.fileError));
        return false;
    case Files::BoundedRead::Problem::CannotRead:
        showError(QStringLiteral("%1 cannot be read:\n%2").arg(path, read.fileError));
        return false;
    }
    const QByteArray& bytes = read.bytes;
    // A result longer than ReadLimit marks the file as cut off; only its first ReadLimit bytes go
    // to the parser, which is told so.
    const bool truncated = bytes.size() > ReadLimit;
    const TxDataParse parsed = parseTxData(truncated ? QByteArrayView(bytes).first(ReadLimit) : QByteArrayView(bytes),
                                           truncated);
    // On a failed parse TxData keeps its old bytes.
    if (!parsed.complete) {
        showError(QStringLiteral("%1 is not a TX data file:\nits first %2 lines take more than %3 bytes.")
                      .arg(path)
                      .arg(TxDataSize)
                      .arg(ReadLimit));
        return false;
    }
    // The buffer changes only now; the configuration's changed flag is not this file's business.
    applyTxData(parsed, m_state.TxData);
    return true;
}

void FifoTransfer::Cmd_WritetoFIFO_Click()
{
    m_reporting.clearLog();
    if (!m_connection.F_OpenCommport) {
        App::ErrPrompt_CommPort(m_shell);
        return;
    }
    const int length = transferLength();
    // TxData holds 1025 bytes, so end pointers up to 1024 pass; 1025 would ask for 1026 bytes and
    // is refused before any frame goes out.
    if (length > int(m_state.TxData.size())) {
        showError(QStringLiteral("The FIFO end pointer %1 asks for %2 bytes, but the TX data holds %3.\n"
                                 "Nothing was written to the TX FIFO.")
                      .arg(length - 1)
                      .arg(length)
                      .arg(m_state.TxData.size()));
        return;
    }
    // The rest frame goes out even when it carries no byte.
    writeFifoBlocks(m_commands, [this](int i) { return m_state.TxData[size_t(i)]; }, length, true);
    m_reporting.setStatus(QStringLiteral("Write Control Register Completed"));
    m_reporting.log(QStringLiteral(" > Write FIFO..."));
    m_reporting.log(QStringLiteral(" ... Ok"));
}

void FifoTransfer::logGroup(int offset, int count)
{
    // Shows the offset and the first count bytes of ByteScratch as the last read left them.
    m_reporting.log(QString::number(offset) + QStringLiteral(": ")
                    + Link::byteList(std::span(m_commands.ByteScratch).first(size_t(count))));
}

void FifoTransfer::Cmd_ReadFromFIFO_Click()
{
    m_reporting.clearLog();
    if (!m_connection.F_OpenCommport) {
        App::ErrPrompt_CommPort(m_shell);
        return;
    }
    m_reporting.log(QStringLiteral(" > Read FIFO..."));
    m_reporting.log(QString());
    const int length = transferLength();
    // For 20 bytes: groups at offsets 0 and 8, then the 4 remaining bytes are read as 5 and logged
    // at offset 16.
    const int groups = length / ReadGroup;
    const int rest = length % ReadGroup;
    int offset = 0;
    for (int g = 0; g < groups; ++g) {
        // A failed read ends the listing with a status message; lines already logged stay, and the
        // closing Ok is not written.
        if (!m_commands.ReadBytesRegister(Registers::FifoDataRegister, ReadGroup)) {
            m_reporting.setStatus(QStringLiteral("Read FIFO Fail"));
            return;
        }
        logGroup(offset, ReadGroup);
        offset += ReadGroup;
    }
    if (rest != 0) {
        // One byte more is read than is shown.
        if (!m_commands.ReadBytesRegister(Registers::FifoDataRegister, rest + 1)) {
            m_reporting.setStatus(QStringLiteral("Read FIFO Fail"));
            return;
        }
        logGroup(offset, rest);
    }
    m_reporting.log(QStringLiteral(" ... Ok"));
}

} // namespace Tavrik::Packet
