/*
 * Switches an open port's driver into low-latency mode and puts the earlier flags back on release.
 * The flags are kept only when engage itself set the bit, so release never clears a bit it did not
 * set. It also reports a slow USB latency timer once per device path.
 */
#include "link/LowLatency.h"

namespace Tavrik::Link {

LowLatency::LowLatency(std::unique_ptr<SerialDriver> driver)
    : m_driver(driver ? std::move(driver) : systemSerialDriver())
{
}

LowLatency::~LowLatency() = default;

void LowLatency::engage(int fd, const QString& devicePath)
{
    // A port that went away without a close leaves nothing to give back.
    m_fd = fd;
    m_savedFlags.reset();
    if (const auto flags = m_driver->serialFlags(fd); flags && (*flags & LowLatencyFlag) == 0) {
        if (m_driver->setSerialFlags(fd, *flags | LowLatencyFlag))
            m_savedFlags = *flags;
    }
    const auto latency = m_driver->latencyTimerMs(devicePath);
    // Stops here for a missing timer, one of at most SlowTimerMs, or a path already reported; 16
    // ms on a new path gives one notice.
    if (!latency || *latency <= SlowTimerMs || m_warned.contains(devicePath))
        return;
    m_warned.insert(devicePath);
    if (m_notice)
        m_notice(noticeText(devicePath, *latency));
}

void LowLatency::release()
{
    if (m_savedFlags)
        m_driver->setSerialFlags(m_fd, *m_savedFlags);
    m_savedFlags.reset();
    m_fd = -1;
}

QString LowLatency::noticeText(const QString& devicePath, int latencyMs)
{
    return QStringLiteral("%1: the USB adapter holds each reply up to %2 ms (latency_timer); set it to 1 ms "
                          "with the udev rule in the README")
        .arg(devicePath)
        .arg(latencyMs);
}

} // namespace Tavrik::Link
