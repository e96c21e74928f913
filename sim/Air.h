#pragma once
// The simulated air that boards of one name share: each board binds a Unix datagram socket in the
// abstract namespace under the name and a free slot, and a transmission goes to every other slot.
#include "AirPacket.h"

#include <string>
#include <vector>

namespace Tavrik::Sim {

class Air
{
public:
    // Boards on one air at most.
    static constexpr int kSlots = 16;

    Air() = default;
    ~Air();
    Air(const Air&) = delete;
    Air& operator=(const Air&) = delete;

    // Takes the first free slot of the air `name`; false with an error text when none is free.
    bool join(const std::string& name, std::string& error);
    bool joined() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    int slot() const { return m_slot; }

    // Sends the packet to every other board on the air (boards not there are skipped).
    void transmit(const AirPacket& packet) const;
    // Every packet waiting on the socket, without blocking.
    std::vector<AirPacket> receive() const;

private:
    std::string m_name;
    int m_fd = -1;
    int m_slot = -1;
};

} // namespace Tavrik::Sim
