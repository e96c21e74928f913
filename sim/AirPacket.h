#pragma once
// One packet on the simulated air: the channel and ID it was sent with and its payload, and the
// bytes of its datagram.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tavrik::Sim {

struct AirPacket
{
    std::uint8_t channel = 0;
    std::array<std::uint8_t, 8> id = {};
    std::vector<std::uint8_t> payload;

    std::string encode() const;
    // Nothing for a datagram that is not a packet of this format.
    static std::optional<AirPacket> decode(const std::string& datagram);
};

} // namespace Tavrik::Sim
