/*
 * Lets boards of one name exchange packets through Unix datagram sockets in the abstract
 * namespace. join binds the first free of kSlots addresses built by slotAddress and keeps the
 * descriptor, name and slot that transmit and receive use; before a successful join both do
 * nothing. A transmission is one encoded datagram sent to every other slot address, and receive
 * drains the socket and decodes what it finds.
 */
#include "Air.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace Tavrik::Sim {

namespace {

constexpr std::size_t kLargestDatagram = 8192;

// "\0zq740-air/NAME/SLOT": an abstract address, gone with the socket that held it.
socklen_t slotAddress(const std::string& name, int slot, sockaddr_un& address)
{
    // Zeroing leaves sun_path[0] at 0, which puts the name in the abstract namespace.
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const std::string path = "zq740-air/" + name + "/" + std::to_string(slot);
    // The name is cut to fit after that zero byte; the returned length covers the family, the zero
    // byte and the name with no terminator, since abstract names are sized by length.
    const std::size_t length = std::min(path.size(), sizeof address.sun_path - 1);
    std::memcpy(address.sun_path + 1, path.data(), length);
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
}

} // namespace

Air::~Air()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool Air::join(const std::string& name, std::string& error)
{
    if (name.empty()) {
        error = "the air needs a name";
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = std::string("cannot open the air socket: ") + std::strerror(errno);
        return false;
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        sockaddr_un address;
        const socklen_t length = slotAddress(name, slot, address);
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
            m_name = name;
            m_fd = fd;
            m_slot = slot;
            return true;
        }
        // EADDRINUSE means another board holds the slot, so the next one is tried; any other bind
        // error ends the join.
        if (errno != EADDRINUSE) {
            error = std::string("cannot join the air: ") + std::strerror(errno);
            ::close(fd);
            return false;
        }
    }
    ::close(fd);
    error = "the air '" + name + "' already holds " + std::to_string(kSlots) + " boards";
    return false;
}

void Air::transmit(const AirPacket& packet) const
{
    if (m_fd < 0)
        return;
    const std::string datagram = packet.encode();
    for (int slot = 0; slot < kSlots; ++slot) {
        if (slot == m_slot)
            continue;
        sockaddr_un address;
        const socklen_t length = slotAddress(m_name, slot, address);
        // A slot nobody holds refuses at once; a board whose queue is full misses the packet.
        (void)::sendto(m_fd, datagram.data(), datagram.size(), MSG_DONTWAIT,
                       reinterpret_cast<const sockaddr*>(&address), length);
    }
}

std::vector<AirPacket> Air::receive() const
{
    std::vector<AirPacket> packets;
    if (m_fd < 0)
        return packets;
    std::array<char, kLargestDatagram> buffer;
    for (;;) {
        const ssize_t count = ::recv(m_fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
        // The loop ends when recv fails, at the latest with EAGAIN once the queue is empty;
        // datagrams that decode refuses are dropped.
        if (count < 0)
            break;
        if (auto packet = AirPacket::decode(std::string(buffer.data(), static_cast<std::size_t>(count))))
            packets.push_back(std::move(*packet));
    }
    return packets;
}

} // namespace Tavrik::Sim
