/*
 * Talks to the virtual board's pty through a raw, non-blocking file descriptor. Writes loop until
 * every byte is out. The read methods wait with poll against a single deadline per call, so a slow
 * trickle of bytes cannot extend the wait. close can be called more than once: it resets the
 * descriptor to -1, and the destructor calls it again.
 */
#include "PtyClient.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace Tavrik::Testing {

namespace {

using Clock = std::chrono::steady_clock;

// Clamps the time left at zero, because poll with a negative timeout would wait forever.
int millisecondsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

} // namespace

PtyClient::PtyClient(const std::string& path)
{
    // O_NONBLOCK keeps read and write from blocking, and poll does the waiting. O_NOCTTY keeps the
    // pty from becoming the process's controlling terminal. On failure m_fd stays negative and
    // isOpen is false.
    m_fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        return;
    termios settings = {};
    // Raw mode turns off echo, line buffering and CR/LF translation, so frames ending in "\r" pass
    // through unchanged. If tcgetattr fails, the settings are left as they are.
    if (::tcgetattr(m_fd, &settings) == 0) {
        ::cfmakeraw(&settings);
        ::tcsetattr(m_fd, TCSANOW, &settings);
    }
}

PtyClient::~PtyClient()
{
    close();
}

void PtyClient::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool PtyClient::send(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
        // When the descriptor would block or the call was interrupted, waits up to 100 ms for it
        // to become writable, then tries again.
        if (written < 0 && (errno == EINTR || errno == EAGAIN)) {
            pollfd writable = {m_fd, POLLOUT, 0};
            ::poll(&writable, 1, 100);
            continue;
        }
        // A zero-byte write or any other error stops the send and reports failure.
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string PtyClient::receive(std::size_t count, int timeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::string bytes;
    while (bytes.size() < count) {
        pollfd readable = {m_fd, POLLIN, 0};
        // A timeout, a poll error, or an event without POLLIN, such as a hang-up, ends the read
        // early. The bytes gathered so far are returned, possibly fewer than count.
        if (::poll(&readable, 1, millisecondsLeft(deadline)) <= 0 || (readable.revents & POLLIN) == 0)
            break;
        char buffer[512];
        // Never asks for more than the bytes still wanted, so anything extra stays in the pty for
        // the next call.
        const ssize_t got = ::read(m_fd, buffer, std::min(sizeof buffer, count - bytes.size()));
        if (got <= 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

std::string PtyClient::receiveFor(int ms)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    std::string bytes;
    for (;;) {
        pollfd readable = {m_fd, POLLIN, 0};
        // At the deadline poll gets a timeout of 0, so data that is already waiting is still
        // drained before the method returns.
        if (::poll(&readable, 1, millisecondsLeft(deadline)) <= 0 || (readable.revents & POLLIN) == 0)
            return bytes;
        char buffer[512];
        const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
        if (got <= 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

std::string PtyClient::exchange(std::string_view frame, std::size_t replyLength, int timeoutMs)
{
    // If the frame cannot be sent, no read is attempted and an empty reply is returned.
    if (!send(frame))
        return {};
    return receive(replyLength, timeoutMs);
}

bool PtyClient::waitForHangUp(int timeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        pollfd readable = {m_fd, POLLIN, 0};
        const int ready = ::poll(&readable, 1, millisecondsLeft(deadline));
        if (ready <= 0)
            return false;
        if (readable.revents & (POLLHUP | POLLERR))
            return true;
        char buffer[64];
        // Incoming data is read and thrown away while waiting. A read of 0 bytes or EIO counts as
        // a hang-up, and a would-block error simply loops back to poll.
        const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
        if (got == 0 || (got < 0 && errno == EIO))
            return true;
    }
}

} // namespace Tavrik::Testing
