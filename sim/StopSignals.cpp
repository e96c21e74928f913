#include "StopSignals.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Tavrik::Sim {

namespace {

volatile std::sig_atomic_t g_writeFd = -1;

extern "C" void onStopSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    if (g_writeFd >= 0 && ::write(g_writeFd, &byte, 1) < 0) {
        // The pipe already holds a stop request; nothing else can be done in a handler.
    }
    errno = savedErrno;
}

} // namespace

StopSignals::~StopSignals()
{
    g_writeFd = -1;
    if (m_readFd >= 0)
        ::close(m_readFd);
    if (m_writeFd >= 0)
        ::close(m_writeFd);
}

bool StopSignals::install(std::string& error)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    m_readFd = fds[0];
    m_writeFd = fds[1];
    g_writeFd = m_writeFd;

    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: a blocking call returns so the loop sees the request
    if (::sigaction(SIGTERM, &action, nullptr) != 0 || ::sigaction(SIGINT, &action, nullptr) != 0) {
        error = std::string("sigaction: ") + std::strerror(errno);
        return false;
    }
    std::signal(SIGPIPE, SIG_IGN);
    return true;
}

} // namespace Tavrik::Sim
