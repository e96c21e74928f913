#include "BoardServer.h"

#include "PseudoTerminal.h"
#include "TraceLog.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace Tavrik::Sim {

namespace {

constexpr Nanos kMillisecond = 1'000'000;
constexpr Nanos kAppearTimeout = 50 * kMillisecond;
constexpr Nanos kDrainTimeout = 1000 * kMillisecond;

Faults faultsOf(const Options& options)
{
    Faults faults;
    faults.nak = options.nak;
    faults.silent = options.silent;
    faults.garbage = options.garbage;
    return faults;
}

} // namespace

BoardServer::BoardServer(const Options& options, PseudoTerminal& terminal, TraceLog* trace, int stopFd)
    : m_options(options)
    , m_terminal(terminal)
    , m_trace(trace)
    , m_stopFd(stopFd)
    , m_board(faultsOf(options))
{
}

bool BoardServer::joinAir(std::string& error)
{
    if (m_options.airName.empty())
        return true;
    if (!m_air.join(m_options.airName, error))
        return false;
    m_board.chip().setOnAir(true);
    return true;
}

void BoardServer::sendToAir()
{
    if (const auto packet = m_board.chip().takeTransmission())
        m_air.transmit(*packet);
}

void BoardServer::receiveFromAir()
{
    for (const AirPacket& packet : m_air.receive())
        m_board.chip().receiveFromAir(packet);
}

int BoardServer::run()
{
    if (m_options.hangupAfter && *m_options.hangupAfter == 0) {
        hangUp();
        return 0;
    }
    std::array<char, 4096> buffer;
    for (;;) {
        pollfd fds[3] = {{m_terminal.master(), POLLIN, 0}, {m_stopFd, POLLIN, 0}, {m_air.fd(), POLLIN, 0}};
        const int ready = ::poll(fds, m_air.joined() ? 3 : 2, -1);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            return 1;
        }
        if (fds[1].revents != 0)
            return 0;
        if (m_air.joined() && fds[2].revents != 0)
            receiveFromAir();
        if ((fds[0].revents & POLLIN) == 0) {
            // No data but an error or hang-up condition; cannot happen while the slave end is
            // held open, but must not turn into a busy loop either.
            if (fds[0].revents != 0)
                ::usleep(10'000);
            continue;
        }
        const ssize_t count = ::read(m_terminal.master(), buffer.data(), buffer.size());
        const Nanos readTime = LineClock::now();
        if (count > 0) {
            if (!handleInput(buffer.data(), static_cast<std::size_t>(count), readTime))
                return 0;
        } else if (count < 0 && errno == EIO) {
            ::usleep(10'000); // no slave end open: as above
        } else if (count < 0 && errno != EAGAIN && errno != EINTR) {
            return 1;
        }
    }
}

bool BoardServer::handleInput(const char* bytes, std::size_t count, Nanos readTime)
{
    // On the wire the bytes of this read follow those of earlier reads.
    const Nanos wireStart = m_options.lineRate ? std::max(readTime, m_inputFree) : readTime;
    if (m_options.lineRate)
        m_inputFree = wireStart + LineClock::byteTime(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!m_reader.feed(bytes[i]))
            continue;
        const Nanos frameEnd = m_options.lineRate ? wireStart + LineClock::byteTime(i + 1) : LineClock::now();
        if (!handleFrame(m_reader.frame(), frameEnd))
            return false;
    }
    return true;
}

bool BoardServer::handleFrame(const std::string& frame, Nanos frameEnd)
{
    const auto reply = m_board.answer(frame);
    sendToAir();
    if (m_trace != nullptr)
        m_trace->record(frame, reply);
    if (!reply)
        return true;

    Nanos start = frameEnd + m_options.lateMs * kMillisecond;
    Nanos done = start;
    if (m_options.lineRate) {
        start = std::max(start, m_outputFree);
        done = start + LineClock::byteTime(reply->size());
        m_outputFree = done;
    }
    // A USB serial adapter passes the reply on at the next tick of its latency timer; the wire
    // itself is free from `done` on.
    const Nanos delivered = LineClock::nextTick(done, m_options.adapterLatencyMs * kMillisecond);
    if (!LineClock::waitUntil(delivered, m_stopFd))
        return false;
    m_terminal.send(*reply);

    ++m_answered;
    if (m_options.hangupAfter && m_answered >= *m_options.hangupAfter) {
        hangUp();
        return false;
    }
    return true;
}

void BoardServer::hangUp()
{
    // The last reply must reach the peer before the line goes dead: wait until it has shown up
    // on the slave side and has been read from there (bounded either way).
    const Nanos start = LineClock::now();
    bool seen = false;
    while (LineClock::now() - start < kDrainTimeout) {
        if (m_terminal.unreadOutput() > 0)
            seen = true;
        else if (seen || LineClock::now() - start > kAppearTimeout)
            break;
        ::usleep(1000);
    }
    m_terminal.close();
}

} // namespace Tavrik::Sim
