#pragma once
// Whether the board was found, and on which port. Auto Scan alone changes it; every action that
// talks to the board reads it through a const reference and refuses while no board was found.
namespace Tavrik::Link {

struct Connection
{
    bool F_OpenCommport = false; // board found and port open
    int CommPort_Value = 0;      // the board's port number (3, "COM4", until a scan finds it)
};

} // namespace Tavrik::Link
