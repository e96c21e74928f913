/*
 * A ring of kSize bytes in which write and read advance their own pointers modulo kSize. store
 * loads a packet from position 0 and moves only the read pointer.
 */
#include "Fifo.h"

namespace Tavrik::Sim {

void Fifo::reset()
{
    m_data.fill(0);
    m_write = 0;
    m_read = 0;
}

void Fifo::write(std::uint8_t byte)
{
    m_data[m_write] = byte;
    m_write = (m_write + 1) % kSize;
}

void Fifo::store(const std::uint8_t* bytes, std::size_t count)
{
    for (std::size_t i = 0; i < count && i < kSize; ++i)
        m_data[i] = bytes[i];
    m_read = 0;
}

std::uint8_t Fifo::read()
{
    const std::uint8_t byte = m_data[m_read];
    m_read = (m_read + 1) % kSize;
    return byte;
}

} // namespace Tavrik::Sim
