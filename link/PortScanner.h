#pragma once
// Finds the board: opens COM1..COM16 in turn until one answers the probe.
#include "link/BoardCommands.h"

#include <functional>

namespace Tavrik::Link {

class PortScanner
{
public:
    static constexpr int DeviceId = 5;

    PortScanner(BoardCommands& commands, std::function<void(const QString&)> status)
        : m_commands(commands), m_status(std::move(status))
    {
    }

    // Closes, renumbers and reopens the port for p = 1..16; returns the first p whose board
    // answers the probe, with the port left open, or 0 when none does.
    int probePorts();
    // The first device of the last probe that this user may not open ("" when none).
    QString deniedDevice() const { return m_deniedDevice; }

private:
    BoardCommands& m_commands;
    std::function<void(const QString&)> m_status;
    QString m_deniedDevice;
};

} // namespace Tavrik::Link
