/*
 * Opens a pseudo-terminal whose slave path a serial link can open, splits what the link writes
 * into CR-terminated frames, and answers each frame starting with "$RC" with "$", m_readValue as
 * four hex digits, and a CR. If opening, granting or unlocking fails, the constructor leaves
 * m_master at -1 and creates no notifier. Frames are read only when the Qt event loop delivers the
 * notifier's signal.
 */
#include "FakeBoard.h"

#include "link/HexText.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace Tavrik::Testing {

FakeBoard::FakeBoard()
{
    // O_NOCTTY keeps the terminal from becoming the test process's controlling terminal.
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0)
        return;
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        ::close(m_master);
        m_master = -1;
        return;
    }
    m_devicePath = QString::fromLocal8Bit(::ptsname(m_master));
    m_notifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { onReadable(); });
}

FakeBoard::~FakeBoard()
{
    // The notifier is dropped before the descriptor it watches is closed.
    m_notifier.reset();
    if (m_master >= 0)
        ::close(m_master);
}

void FakeBoard::onReadable()
{
    char buffer[256];
    const ssize_t n = ::read(m_master, buffer, sizeof buffer);
    if (n <= 0)
        return;
    m_pending.append(buffer, qsizetype(n));
    // One read may hold several frames or only part of one; any bytes after the last CR stay in
    // m_pending until a later read completes them.
    for (qsizetype end = m_pending.indexOf('\r'); end >= 0; end = m_pending.indexOf('\r')) {
        const QByteArray frame = m_pending.left(end + 1);
        m_pending.remove(0, end + 1);
        m_frames.append(frame);
        if (frame.startsWith("$RC")) {
            const QByteArray reply = "$" + Link::hexDigits(m_readValue, 4).toLatin1() + "\r";
            [[maybe_unused]] const ssize_t written = ::write(m_master, reply.constData(), size_t(reply.size()));
        }
    }
}

} // namespace Tavrik::Testing
