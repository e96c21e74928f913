#pragma once
// Writes the pages of the paged registers: the DASP and ROMP banks and the code/DSSS pages.
#include "app/Reporting.h"
#include "app/Shell.h"
#include "link/BoardCommands.h"
#include "link/Connection.h"
#include "registers/RegisterFile.h"

#include <functional>

namespace Tavrik::Fields {

class PageWriter
{
public:
    // Cmd_Click of the dispatcher: true when the board took the write.
    using RegisterWriter = std::function<bool(int address)>;

    PageWriter(Registers::RegisterFile& registers, const Link::Connection& connection, App::Reporting& reporting,
               App::Shell& shell, Link::BoardCommands& commands, RegisterWriter cmdClick);

    // Each writer returns true when the board acknowledged every frame it sent; false as well when
    // nothing went out (page out of range, no board).
    // Page p of DASP (0..12) or ROMP (0..11); ROMP page 7 also sends page 8.
    bool writeDaspPage(int page);
    bool writeRompPage(int page);
    // Code/DSSS entry g = 0..31: pages 0..12 of 0x20, 0..12 of 0x21, 0..5 of 0x22; entry 9 is
    // the 32-byte DSSS9 burst.
    bool Cmd_DSSS_W(int entry);
    // The unused older-board procedure: selects page p and writes CodePageBank(p + 13) to 0x21.
    bool Cmd_DSSS_W_P2(int page);
    // Frames each writer sends: the page selection and the page byte (or burst); ROMP page 7 twice that.
    static int pageFrameCount() { return 2; }
    static int rompFrameCount(int page) { return page == 7 ? 2 * pageFrameCount() : pageFrameCount(); }

    // The page selection before a page is written or read: the page into the high nibble of 0x35,
    // which Cmd_Click then writes.
    bool selectPage(int page);

private:
    bool connected();
    bool writePage(int address, int page, int value);

    Registers::RegisterFile& m_registers;
    const Link::Connection& m_connection;
    App::Reporting& m_reporting;
    App::Shell& m_shell;
    Link::BoardCommands& m_commands;
    RegisterWriter m_cmdClick;
};

} // namespace Tavrik::Fields
