#pragma once
// The Read column of the register map: reads one register from the board and logs it decoded.
#include "app/Reporting.h"
#include "app/Shell.h"
#include "link/BoardCommands.h"
#include "link/Connection.h"
#include "registers/RegisterTable.h"

#include <functional>
#include <map>

namespace Tavrik::Registers {

class ReadBack
{
public:
    using Reader = std::function<void()>;

    ReadBack(Link::BoardCommands& board, const Link::Connection& connection, App::Reporting& reporting, App::Shell& shell,
             App::Board variant);

    // The multi-byte reader of a register routed away from the one-byte read (ReadFEP, ReadIDData,
    // ReadKeyData, ReadFCB, ReadProductID). Those readers check the connection and log themselves;
    // until one is set, its register's click does nothing.
    void setReader(ReadBackKind kind, Reader reader) { m_readers[kind] = std::move(reader); }

    // The click of the Read column for a register address.
    void readRegister(int address);

private:
    Link::BoardCommands& m_board;
    const Link::Connection& m_connection;
    App::Reporting& m_reporting;
    App::Shell& m_shell;
    App::Board m_variant;
    std::map<ReadBackKind, Reader> m_readers;
};

} // namespace Tavrik::Registers
