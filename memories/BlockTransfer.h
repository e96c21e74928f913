#pragma once
// The block transfers of the special memories: a block read logged as one byte line, and a block
// write from hex byte fields that refuses a field it cannot read as one byte and reports an
// unacknowledged write.
#include "app/ProgramIdentity.h"
#include "app/Reporting.h"
#include "app/Shell.h"
#include "controls/ControlSet.h"
#include "controls/TextField.h"
#include "link/BoardCommands.h"

#include <optional>
#include <span>
#include <vector>

namespace Tavrik::Memories {

// One byte field of a block and its name in a refusal ("ID Data byte 3").
struct ByteField
{
    Controls::TextField* field;
    QString label;
};

// Elements first, first + step, ... of a text-field array, count of them, labelled "<label> byte <index>".
void addByteFields(std::vector<ByteField>& fields, Controls::ControlSet& controls, const char* array,
                   const char* label, int first, int step, int count);

// What a block read shows: the status texts, the log's title line and the byte order of its line.
struct BlockRead
{
    int address;
    int count;
    QString failText;
    QString doneText;
    QString title;
    bool highByteFirst = false;
};

// What a block write shows.
struct BlockWrite
{
    int address;
    QString doneText;
    QString failText;
    QString title;
};

class BlockTransfer
{
public:
    BlockTransfer(Link::BoardCommands& commands, App::Reporting& reporting, App::Shell& shell,
                  const App::ProgramIdentity& identity);

    // The byte of one or two hex digits (either case); nothing for any other text.
    static std::optional<quint8> hexByte(const QString& text);

    // Reads the block into ByteScratch; on success logs the title, an empty line, the byte line and
    // " ... Ok"; on failure only the failure text goes to the status bar.
    bool read(const BlockRead& block);
    // The fields' bytes in their order; the first field that is no hex byte is named in a message
    // box and nothing is returned.
    std::optional<std::vector<quint8>> bytesOf(std::span<const ByteField> fields);
    // Sends the bytes from ByteScratch and reports the outcome in the status bar and the log.
    bool write(const BlockWrite& block, const std::vector<quint8>& bytes);

    Link::BoardCommands& commands() { return m_commands; }

private:
    Link::BoardCommands& m_commands;
    App::Reporting& m_reporting;
    App::Shell& m_shell;
    const App::ProgramIdentity& m_identity;
};

} // namespace Tavrik::Memories
