/*
 * Plays a board on a pseudo-terminal so tests can script replies the real link reads back. The
 * constructor opens the master side, puts a kept-open slave into raw mode and watches the master
 * with a socket notifier. readable() joins the incoming bytes into CR-ended frames, records each
 * one and picks its reply. send() then writes that reply to the master, either at once or later
 * from a timer owned by m_pendingReplies. An event loop must run for either reads or delayed
 * replies to happen.
 */
#include "support/FakeBoard.h"

#include <QTimer>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace Tavrik::Testing {

FakeBoard::FakeBoard()
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    // On any pty failure the constructor stops here: the slave path stays empty and no notifier is
    // made, so nothing is ever read.
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
        return;
    m_slavePath = QString::fromLocal8Bit(::ptsname(m_master));
    // Keep one slave open so the master never reads a hang-up between two opens.
    m_slaveKeepAlive = ::open(::ptsname(m_master), O_RDWR | O_NOCTTY);
    // cfmakeraw turns off echo, canonical mode and CR translation, so frames and replies pass
    // through byte for byte.
    termios raw{};
    if (m_slaveKeepAlive >= 0 && ::tcgetattr(m_slaveKeepAlive, &raw) == 0) {
        ::cfmakeraw(&raw);
        ::tcsetattr(m_slaveKeepAlive, TCSANOW, &raw);
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { readable(); });
}

FakeBoard::~FakeBoard()
{
    // The notifier goes first so it no longer watches a descriptor that is about to be closed.
    m_notifier.reset();
    if (m_slaveKeepAlive >= 0)
        ::close(m_slaveKeepAlive);
    if (m_master >= 0)
        ::close(m_master);
}

void FakeBoard::readable()
{
    char buffer[256];
    const auto n = ::read(m_master, buffer, sizeof buffer);
    if (n <= 0)
        return;
    // Bytes are kept across reads, so a frame split over two reads is matched whole; "$T\r$RC1"
    // yields "$T\r" and keeps "$RC1".
    m_pending.append(buffer, n);
    for (qsizetype end = m_pending.indexOf('\r'); end >= 0; end = m_pending.indexOf('\r')) {
        const QByteArray frame = m_pending.left(end + 1);
        m_frames << frame;
        m_pending.remove(0, end + 1);
        QByteArray reply = m_reply;
        for (auto it = m_special.cbegin(); it != m_special.cend(); ++it)
            if (frame.startsWith(it.key()))
                reply = it.value();
        // An empty reply leaves the frame recorded but unanswered.
        if (reply.isEmpty())
            continue;
        // The lambda captures the reply by value, so a later setReply does not change a reply
        // already waiting.
        if (m_delayMs > 0)
            QTimer::singleShot(m_delayMs, Qt::PreciseTimer, &m_pendingReplies, [this, reply] { send(reply); });
        else
            send(reply);
    }
}

void FakeBoard::send(const QByteArray& reply)
{
    // A failed write is a missing reply, which the test sees.
    const auto written = ::write(m_master, reply.constData(), size_t(reply.size()));
    static_cast<void>(written);
}

} // namespace Tavrik::Testing
