/*
 * Moves register blocks between the BoardCommands ByteScratch buffer and the program's fields and
 * log. read has the board fill ByteScratch, copies the first count bytes and logs them as one
 * line. For a write, bytesOf checks every field first, and write then copies the bytes into
 * ByteScratch and sends them, so a caller runs bytesOf before write.
 */
#include "memories/BlockTransfer.h"

#include "link/HexText.h"

#include <algorithm>

namespace Tavrik::Memories {

namespace {

const QString Ok = QStringLiteral(" ... Ok");
const QString Fail = QStringLiteral(" ... Fail");

bool isHexDigit(QChar c)
{
    // Only ASCII digits and the letters A to F in either case count as hex digits.
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
           || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}

} // namespace

BlockTransfer::BlockTransfer(Link::BoardCommands& commands, App::Reporting& reporting, App::Shell& shell,
                             const App::ProgramIdentity& identity)
    : m_commands(commands), m_reporting(reporting), m_shell(shell), m_identity(identity)
{
}

void addByteFields(std::vector<ByteField>& fields, Controls::ControlSet& controls, const char* array,
                   const char* label, int first, int step, int count)
{
    // The index steps from first by step: first 7, step -1, count 8 gives indices 7 to 0, labelled
    // "ID Data byte 7" through "ID Data byte 0".
    for (int i = 0, index = first; i < count; ++i, index += step)
        fields.push_back({&controls.get<Controls::TextField>(Controls::indexedName(QLatin1String(array), index)),
                          QStringLiteral("%1 byte %2").arg(QLatin1String(label)).arg(index)});
}

std::optional<quint8> BlockTransfer::hexByte(const QString& text)
{
    // One or two hex digits only: "1F" gives 31 and "f" gives 15, while "", "100" and " 1" are
    // refused, so AHex never sees other text.
    if (text.isEmpty() || text.size() > 2 || !std::all_of(text.begin(), text.end(), isHexDigit))
        return std::nullopt;
    return quint8(Link::AHex(text));
}

bool BlockTransfer::read(const BlockRead& block)
{
    if (!m_commands.ReadBytesRegister(block.address, block.count)) {
        m_reporting.setStatus(block.failText);
        return false;
    }
    // Only the first count bytes of the scratch buffer belong to this block.
    std::vector<quint8> bytes(m_commands.ByteScratch.begin(), m_commands.ByteScratch.begin() + block.count);
    if (block.highByteFirst)
        std::reverse(bytes.begin(), bytes.end());
    m_reporting.setStatus(block.doneText);
    m_reporting.log(block.title);
    // An empty line separates the title from the byte line.
    m_reporting.log(QString());
    m_reporting.log(Link::byteList(bytes));
    m_reporting.log(Ok);
    return true;
}

std::optional<std::vector<quint8>> BlockTransfer::bytesOf(std::span<const ByteField> fields)
{
    std::vector<quint8> bytes;
    bytes.reserve(fields.size());
    for (const ByteField& byteField : fields) {
        const QString& text = byteField.field->text();
        const auto byte = hexByte(text);
        if (!byte) {
            // Sending what such a text happens to parse to would put a byte on the chip the user never
            // typed; nothing of the block goes out.
            m_shell.messageBox(QStringLiteral("%1 (%2) holds \"%3\", which is not a hex byte 00 to FF.\n"
                                              "The block was not written.")
                                   .arg(byteField.label, byteField.field->name(), text),
                               m_identity.Label_Name, App::MessageButtons::Ok, App::MessageIcon::Error);
            // Bytes already collected are dropped, so a block is either whole or not produced at
            // all.
            return std::nullopt;
        }
        bytes.push_back(*byte);
    }
    return bytes;
}

bool BlockTransfer::write(const BlockWrite& block, const std::vector<quint8>& bytes)
{
    // The bytes go to the start of the scratch buffer, and their count is the length sent.
    std::copy(bytes.begin(), bytes.end(), m_commands.ByteScratch.begin());
    const bool acknowledged = m_commands.WriteBytesRegister(block.address, int(bytes.size()));
    // A write the board did not acknowledge is reported as failed, never as completed.
    m_reporting.setStatus(acknowledged ? block.doneText : block.failText);
    m_reporting.log(block.title);
    m_reporting.log(acknowledged ? Ok : Fail);
    return acknowledged;
}

} // namespace Tavrik::Memories
