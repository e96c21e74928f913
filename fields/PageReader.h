#pragma once
// Reads the pages of the paged registers from the board and logs them: the DASP and ROMP page reads and
// Cmd_DSSS_R for the code pages.
#include "app/Reporting.h"
#include "app/Shell.h"
#include "app/Variant.h"
#include "fields/PageWriter.h"
#include "link/BoardCommands.h"
#include "link/Connection.h"
#include "registers/RegisterFile.h"

namespace Tavrik::Fields {

class PageReader
{
public:
    PageReader(Registers::RegisterFile& registers, const Link::Connection& connection, App::Reporting& reporting,
               App::Shell& shell, Link::BoardCommands& commands, PageWriter& writer, App::Board board);

    // Selects the page, reads the register and logs the byte and the page's decoded fields. The read
    // changes no bank entry and no control. On the older board a read of DASP page 8, 9 or 10 then reads
    // all three pages and logs their joint fields.
    void readDaspPage(int page);
    void readRompPage(int page);
    // Code/DSSS entry g = 0..31 (see PageWriter::Cmd_DSSS_W).
    void Cmd_DSSS_R(int entry);
    // The unused older-board procedure: reads page p of 0x21 and decodes page 0 only.
    void Cmd_DSSS_R_P2(int page);

private:
    // Select, read, report; the address and byte lines on success. False when nothing was read.
    bool readPage(int address, int page);
    void append(const QString& text);
    void readDaspCalibration();

    Registers::RegisterFile& m_registers;
    const Link::Connection& m_connection;
    App::Reporting& m_reporting;
    App::Shell& m_shell;
    Link::BoardCommands& m_commands;
    PageWriter& m_writer;
    App::Board m_board;
};

} // namespace Tavrik::Fields
