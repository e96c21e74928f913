#pragma once
// The frame "FIFO DATA" of register 0x05: loads a TX data file into the TX data buffer, writes the
// buffer into the TX FIFO and lists the RX FIFO in the activity log, FEP + 1 bytes each way.
#include "app/ProgramIdentity.h"
#include "app/Reporting.h"
#include "app/Shell.h"
#include "controls/ControlSet.h"
#include "link/BoardCommands.h"
#include "link/Connection.h"
#include "packet/PacketState.h"
#include "registers/RegisterFile.h"

namespace Tavrik::Files {
class SharedFileDialog;
}

namespace Tavrik::Packet {

class FifoTransfer
{
public:
    static inline const QString Filter = QStringLiteral("txt Files(*.txt)|*.txt|All Files(*.*)|*.*");

    FifoTransfer(Controls::ControlSet& controls, Registers::RegisterFile& registers, PacketState& state,
                 const Link::Connection& connection, App::Reporting& reporting, App::Shell& shell,
                 Link::BoardCommands& commands, Files::SharedFileDialog& dialog, const App::ProgramIdentity& identity);
    FifoTransfer(const FifoTransfer&) = delete;
    FifoTransfer& operator=(const FifoTransfer&) = delete;

    void Cmd_FileLoadIn_Click();
    void Cmd_WritetoFIFO_Click();
    void Cmd_ReadFromFIFO_Click();

    // Reads a TX data file into TxData; false (after a message) when it cannot be read.
    bool loadTxDataFile(const QString& path);

private:
    // FEP + 1, the bytes a transfer moves.
    int transferLength() const;
    void showError(const QString& text);
    void logGroup(int offset, int count);

    Registers::RegisterFile& m_registers;
    PacketState& m_state;
    const Link::Connection& m_connection;
    App::Reporting& m_reporting;
    App::Shell& m_shell;
    Link::BoardCommands& m_commands;
    Files::SharedFileDialog& m_dialog;
    const App::ProgramIdentity& m_identity;
};

} // namespace Tavrik::Packet
