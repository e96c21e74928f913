#include "FrameReader.h"

#include "Command.h"

namespace Tavrik::Sim {

bool FrameReader::feed(char byte)
{
    if (m_complete) {
        m_frame.clear();
        m_complete = false;
    }
    if (byte == '$') {
        m_frame.assign(1, byte);
        m_inFrame = true;
        return false;
    }
    if (!m_inFrame)
        return false;
    m_frame += byte;
    if (byte == '\r') {
        m_inFrame = false;
        m_complete = true;
        return true;
    }
    if (m_frame.size() >= kMaxFrameLength) {
        // Even a CR now could not make a valid frame: drop the line.
        m_frame.clear();
        m_inFrame = false;
    }
    return false;
}

} // namespace Tavrik::Sim
