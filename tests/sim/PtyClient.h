#pragma once
// A plain POSIX client of the virtual board's pty: raw mode, bytes out, replies in with a deadline.
#include <cstddef>
#include <string>
#include <string_view>

namespace Tavrik::Testing {

class PtyClient
{
public:
    explicit PtyClient(const std::string& path);
    ~PtyClient();
    PtyClient(const PtyClient&) = delete;
    PtyClient& operator=(const PtyClient&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    void close();

    bool send(std::string_view bytes);
    // Reads until `count` bytes arrived or timeoutMs passed; returns what arrived.
    std::string receive(std::size_t count, int timeoutMs = 2000);
    // Everything that arrives within `ms` milliseconds.
    std::string receiveFor(int ms);
    // Sends a frame and reads `replyLength` bytes.
    std::string exchange(std::string_view frame, std::size_t replyLength, int timeoutMs = 2000);
    // True when the board hangs up within timeoutMs (end of file, EIO or POLLHUP).
    bool waitForHangUp(int timeoutMs);

private:
    int m_fd = -1;
};

} // namespace Tavrik::Testing
