#pragma once
// The pty the board talks on: the master end for the board, plus one slave descriptor held open
// so that the master never sees a hang-up when the tool closes and reopens the port.
#include <cstddef>
#include <string>
#include <string_view>

namespace Tavrik::Sim {

class PseudoTerminal
{
public:
    PseudoTerminal() = default;
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // Opens the pair in raw mode (no echo, no CR translation); false with an error text on failure.
    bool open(std::string& error);
    // Closes both ends: whoever has the port open then sees the board hang up.
    void close();

    int master() const { return m_master; }
    const std::string& slavePath() const { return m_slavePath; }

    // Writes the bytes to the line; bytes that the line cannot take within a short wait are lost,
    // as on a serial line without flow control. Returns false when not everything went out.
    bool send(std::string_view bytes);
    // Bytes written by the board that no reader has taken from the slave side yet.
    std::size_t unreadOutput() const;

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_slavePath;
};

} // namespace Tavrik::Sim
