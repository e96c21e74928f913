#pragma once
// The chip's packet FIFO behind register 0x05, with separate write and read pointers.
#include <array>
#include <cstddef>
#include <cstdint>

namespace Tavrik::Sim {

class Fifo
{
public:
    // Room for the largest packet the 12-bit FIFO end pointer can describe.
    static constexpr std::size_t kSize = 4096;

    // Clears the contents and both pointers (chip reset).
    void reset();
    void resetWritePointer() { m_write = 0; }
    void resetReadPointer() { m_read = 0; }

    // Stores a byte at the write pointer and advances it (wrapping at the end).
    void write(std::uint8_t byte);
    // Returns the byte at the read pointer and advances it (wrapping at the end).
    std::uint8_t read();

    // The byte at a position, pointers unchanged.
    std::uint8_t at(std::size_t position) const { return m_data[position % kSize]; }
    // A received packet: its bytes from position 0 on, the read pointer back at 0.
    void store(const std::uint8_t* bytes, std::size_t count);

    std::size_t writePointer() const { return m_write; }
    std::size_t readPointer() const { return m_read; }
    // True once bytes were written since the last write-pointer reset: a packet is loaded.
    bool loaded() const { return m_write > 0; }

private:
    std::array<std::uint8_t, kSize> m_data = {};
    std::size_t m_write = 0;
    std::size_t m_read = 0;
};

} // namespace Tavrik::Sim
