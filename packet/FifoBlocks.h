#pragma once
// The FIFO data register takes and gives its bytes in blocks of 16, one frame a block.
#include "link/BoardCommands.h"
#include "registers/RegisterAddresses.h"

#include <functional>

namespace Tavrik::Packet {

inline constexpr int FifoBlockBytes = 16;

// Writes `length` bytes to the FIFO, byteAt(i) being byte i: the full blocks, then the rest. The rest
// frame goes out even empty when `alwaysSendRest` says so.
inline void writeFifoBlocks(Link::BoardCommands& commands, const std::function<quint8(int)>& byteAt, int length,
                            bool alwaysSendRest)
{
    const int blocks = length / FifoBlockBytes;
    const int rest = length % FifoBlockBytes;
    for (int b = 0; b < blocks; ++b) {
        for (int i = 0; i < FifoBlockBytes; ++i)
            commands.ByteScratch[size_t(i)] = byteAt(FifoBlockBytes * b + i);
        commands.WriteBytesRegister(Registers::FifoDataRegister, FifoBlockBytes);
    }
    if (rest == 0 && !alwaysSendRest)
        return;
    for (int i = 0; i < rest; ++i)
        commands.ByteScratch[size_t(i)] = byteAt(FifoBlockBytes * blocks + i);
    commands.WriteBytesRegister(Registers::FifoDataRegister, rest);
}

} // namespace Tavrik::Packet
