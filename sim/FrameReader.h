#pragma once
// Cuts the received byte stream into frames: bytes before "$" are skipped, CR ends a frame.
// A "$" inside a frame starts over, and a line that runs past the longest valid frame without
// CR is dropped, after which the reader waits for the next "$".
#include <string>

namespace Tavrik::Sim {

class FrameReader
{
public:
    // Takes one byte; returns true when it completed a frame, which frame() then holds.
    bool feed(char byte);
    // The last completed frame, "$" to CR inclusive.
    const std::string& frame() const { return m_frame; }

private:
    std::string m_frame;
    bool m_inFrame = false;
    bool m_complete = false;
};

} // namespace Tavrik::Sim
