#pragma once
// The board's main loop: reads the pty, cuts frames, answers them with the configured timing
// (immediate, late, or at the wire time of 57600 baud, held by a USB adapter's latency timer) and
// hangs up when told to.
#include "Air.h"
#include "Board.h"
#include "FrameReader.h"
#include "LineClock.h"
#include "Options.h"

#include <string>

namespace Tavrik::Sim {

class PseudoTerminal;
class TraceLog;

class BoardServer
{
public:
    // trace may be null; stopFd becomes readable when the program is asked to stop.
    BoardServer(const Options& options, PseudoTerminal& terminal, TraceLog* trace, int stopFd);

    // Joins the air of --air, when given; false with an error text when it cannot.
    bool joinAir(std::string& error);
    // Serves until a stop request or the configured hang-up; returns the exit status.
    int run();

private:
    // Handles the bytes of one read; false when serving has to end.
    bool handleInput(const char* bytes, std::size_t count, Nanos readTime);
    bool handleFrame(const std::string& frame, Nanos frameEnd);
    // Waits until the peer took the board's last bytes (bounded), then closes the pty.
    void hangUp();
    // Sends what the last frame transmitted, and takes the packets from the air.
    void sendToAir();
    void receiveFromAir();

    const Options& m_options;
    PseudoTerminal& m_terminal;
    TraceLog* m_trace;
    int m_stopFd;
    Board m_board;
    Air m_air;
    FrameReader m_reader;
    Nanos m_inputFree = 0;  // when the receive wire has carried every byte read so far
    Nanos m_outputFree = 0; // when the transmit wire has sent every reply so far
    long m_answered = 0;
};

} // namespace Tavrik::Sim
