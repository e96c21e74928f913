/*
 * Opens a pseudo-terminal pair and serves the board's side of it. open creates the master, grants
 * and unlocks it, stores the slave path, opens the slave itself, puts it in raw mode and makes the
 * master non-blocking, in that order. send writes to the non-blocking master and waits in short
 * polls whenever the line is full. unreadOutput asks the held slave how much is still queued for a
 * reader. Descriptors opened before a failing step of open stay in the members until close, which
 * the destructor also calls.
 */
#include "PseudoTerminal.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace Tavrik::Sim {

namespace {

// The limit applies to each stall separately, so one send can wait longer in total if the line
// keeps draining slowly.
constexpr int kSendWaitMs = 100;

bool failWith(std::string& error, const char* what)
{
    // errno is read before anything else can change it. Returning false lets callers write return
    // failWith(...).
    error = std::string(what) + ": " + std::strerror(errno);
    return false;
}

} // namespace

PseudoTerminal::~PseudoTerminal()
{
    close();
}

bool PseudoTerminal::open(std::string& error)
{
    // O_NOCTTY keeps the pty from becoming this process's controlling terminal; O_CLOEXEC keeps it
    // out of child processes.
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0)
        return failWith(error, "posix_openpt");
    if (::grantpt(m_master) != 0)
        return failWith(error, "grantpt");
    if (::unlockpt(m_master) != 0)
        return failWith(error, "unlockpt");
    const char* name = ::ptsname(m_master);
    if (name == nullptr)
        return failWith(error, "ptsname");
    // Copied at once, because ptsname may return storage that a later call overwrites.
    m_slavePath = name;

    m_slave = ::open(m_slavePath.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slave < 0)
        return failWith(error, "open slave");
    termios settings = {};
    if (::tcgetattr(m_slave, &settings) != 0)
        return failWith(error, "tcgetattr");
    ::cfmakeraw(&settings);
    ::cfsetispeed(&settings, B57600);
    ::cfsetospeed(&settings, B57600);
    // The attributes are set on the slave, the end whose line discipline would otherwise echo and
    // translate bytes.
    if (::tcsetattr(m_slave, TCSANOW, &settings) != 0)
        return failWith(error, "tcsetattr");

    const int flags = ::fcntl(m_master, F_GETFL);
    // Without O_NONBLOCK, write on a full line would block instead of failing with EAGAIN, and the
    // poll-based wait in send would never run.
    if (flags < 0 || ::fcntl(m_master, F_SETFL, flags | O_NONBLOCK) != 0)
        return failWith(error, "fcntl");
    return true;
}

void PseudoTerminal::close()
{
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    // Resetting to -1 makes close safe to call twice, as main does before the destructor runs.
    m_master = -1;
    m_slave = -1;
}

bool PseudoTerminal::send(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(m_master, bytes.data(), bytes.size());
        if (written > 0) {
            // A partial write only drops what went out. Example: 10 bytes with 4 written leaves 6
            // for the next pass.
            bytes.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno != EAGAIN)
            return false;
        // Reached on EAGAIN or a zero-byte write. A timeout (0) or a poll error gives up, and the
        // unwritten rest is lost.
        pollfd writable = {m_master, POLLOUT, 0};
        if (::poll(&writable, 1, kSendWaitMs) <= 0)
            return false;
    }
    return true;
}

std::size_t PseudoTerminal::unreadOutput() const
{
    int pending = 0;
    // FIONREAD on the slave counts bytes that the master wrote and nobody has read yet. A closed
    // slave or a failing ioctl is reported as 0.
    if (m_slave < 0 || ::ioctl(m_slave, FIONREAD, &pending) != 0 || pending < 0)
        return 0;
    return static_cast<std::size_t>(pending);
}

} // namespace Tavrik::Sim
