#pragma once
// Cmd_Click: writes one register of the image to the chip with the frame that register needs.
#include "app/Reporting.h"
#include "app/Shell.h"
#include "controls/CheckBox.h"
#include "controls/ControlSet.h"
#include "controls/TextField.h"
#include "link/BoardCommands.h"
#include "link/Connection.h"
#include "registers/RegisterAddresses.h"
#include "registers/RegisterFile.h"

#include <array>
#include <functional>

namespace Tavrik::Registers {

class WriteDispatcher
{
public:
    // The writers of the ID (0x06), key (0x36) and FCB (0x3D) blocks; each sends one frame and is
    // true when the board acknowledged it.
    using MultiByteWriter = std::function<bool(int address)>;

    WriteDispatcher(RegisterFile& registers, const Link::Connection& connection, App::Reporting& reporting,
                    App::Shell& shell, Link::BoardCommands& commands, Controls::ControlSet& controls,
                    bool olderBoard);

    // True when the board acknowledged the write, or when the address needs no frame (0x05); a block
    // register without its writer counts as written.
    bool Cmd_Click(int address);
    void setMultiByteWriter(MultiByteWriter writer) { m_multiByteWriter = std::move(writer); }
    // How many frames Cmd_Click(address) sends.
    int frameCount(int address) const;

    // " > Load to Address(21)   0x00C5h"
    static QString loadLine(int address, int value);

private:
    bool writeFifoEndPointer();
    static bool isBlock(int address)
    {
        return address == IdDataRegister || address == KeyDataRegister || address == FcbRegister;
    }
    // The older board's "Write" button of the frame "Reset ": the eight bit boxes as one byte.
    void writeResetBits();

    RegisterFile& m_registers;
    const Link::Connection& m_connection;
    App::Reporting& m_reporting;
    App::Shell& m_shell;
    Link::BoardCommands& m_commands;
    Controls::TextField& m_fifoEnd;
    // The older board's Check_Data(0) to (7).
    std::array<Controls::CheckBox*, 8> m_resetBits{};
    MultiByteWriter m_multiByteWriter;
};

} // namespace Tavrik::Registers
