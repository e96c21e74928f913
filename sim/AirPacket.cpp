/*
 * Lays a packet out as one datagram and back: four magic bytes, the channel byte, the eight ID
 * bytes, then the payload, with no length field, so the payload is whatever follows the header.
 */
#include "AirPacket.h"

#include <algorithm>
#include <iterator>

namespace Tavrik::Sim {

namespace {

constexpr char kMagic[] = "ZQ7A";
constexpr std::size_t kMagicLength = 4;
// 13 header bytes: magic, channel and ID.
constexpr std::size_t kHeaderLength = kMagicLength + 1 + 8;

} // namespace

std::string AirPacket::encode() const
{
    std::string bytes(kMagic, kMagicLength);
    bytes += static_cast<char>(channel);
    for (const std::uint8_t byte : id)
        bytes += static_cast<char>(byte);
    for (const std::uint8_t byte : payload)
        bytes += static_cast<char>(byte);
    return bytes;
}

std::optional<AirPacket> AirPacket::decode(const std::string& datagram)
{
    // Shorter datagrams or other leading bytes are refused; exactly 13 bytes decode to an empty
    // payload.
    if (datagram.size() < kHeaderLength || datagram.compare(0, kMagicLength, kMagic) != 0)
        return std::nullopt;
    AirPacket packet;
    packet.channel = static_cast<std::uint8_t>(datagram[kMagicLength]);
    std::transform(datagram.begin() + kMagicLength + 1, datagram.begin() + kHeaderLength, packet.id.begin(),
                   [](char c) { return static_cast<std::uint8_t>(c); });
    packet.payload.reserve(datagram.size() - kHeaderLength);
    std::transform(datagram.begin() + kHeaderLength, datagram.end(), std::back_inserter(packet.payload),
                   [](char c) { return static_cast<std::uint8_t>(c); });
    return packet;
}

} // namespace Tavrik::Sim
