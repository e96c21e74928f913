#pragma once
// Cmd_Click: writes one register of the image to the chip with the frame that register needs.
#include "app/ProgramState.h"
#include "app/Reporting.h"
#include "controls/ControlSet.h"
#include "controls/TextField.h"
#include "link/BoardCommands.h"
#include "registers/RegisterFile.h"

#include <functional>

namespace Tavrik::Registers {

class WriteDispatcher
{
public:
    // The writers of the ID (0x06), key (0x36) and FCB (0x3D) blocks.
    using MultiByteWriter = std::function<void(int address)>;

    WriteDispatcher(RegisterFile& registers, App::Reporting& reporting, Link::BoardCommands& commands,
                    Controls::ControlSet& controls, bool olderBoard);

    void Cmd_Click(int address);
    void setMultiByteWriter(MultiByteWriter writer) { m_multiByteWriter = std::move(writer); }

    // " > Load to Address(21)   0x00C5h"
    static QString loadLine(int address, int value);

private:
    void writeFifoEndPointer();
    // The older board's "Write" button of the frame "Reset ": the eight bit boxes as one byte.
    void writeResetBits();

    RegisterFile& m_registers;
    App::Reporting& m_reporting;
    Link::BoardCommands& m_commands;
    Controls::ControlSet& m_controls;
    Controls::TextField& m_fifoEnd;
    MultiByteWriter m_multiByteWriter;
};

} // namespace Tavrik::Registers
