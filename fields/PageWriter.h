#pragma once
// Writes the pages of the paged registers: the DASP and ROMP banks and the code/DSSS pages.
#include "app/ProgramState.h"
#include "app/Reporting.h"
#include "app/Shell.h"
#include "link/BoardCommands.h"
#include "registers/RegisterFile.h"

#include <functional>

namespace Tavrik::Fields {

class PageWriter
{
public:
    static constexpr int DaspRegister = 0x2A;
    static constexpr int RompRegister = 0x38;
    static constexpr int PageSelectRegister = 0x35;

    using RegisterWriter = std::function<void(int address)>;

    PageWriter(Registers::RegisterFile& registers, App::ProgramState& state, App::Reporting& reporting,
               App::Shell& shell, Link::BoardCommands& commands, RegisterWriter cmdClick);

    // Page p of DASP (0..12) or ROMP (0..11); ROMP page 7 also sends page 8.
    void writeDaspPage(int page);
    void writeRompPage(int page);
    // Code/DSSS entry g = 0..31: pages 0..12 of 0x20, 0..12 of 0x21, 0..5 of 0x22; entry 9 is
    // the 32-byte DSSS9 burst.
    void Cmd_DSSS_W(int entry);
    // The unused older-board procedure: selects page p and writes CodePageBank(p + 13) to 0x21.
    void Cmd_DSSS_W_P2(int page);

    // Register and page of a code entry.
    static int codeRegister(int entry);
    static int codePage(int entry);

    // The page selection before a page is written or read: the page into the high nibble of 0x35,
    // which Cmd_Click then writes.
    void selectPage(int page);

private:
    bool connected();
    void writePage(int address, int page, int value);

    Registers::RegisterFile& m_registers;
    App::ProgramState& m_state;
    App::Reporting& m_reporting;
    App::Shell& m_shell;
    Link::BoardCommands& m_commands;
    RegisterWriter m_cmdClick;
};

} // namespace Tavrik::Fields
