#pragma once
// Asks the driver of an open serial port for low-latency mode and gives the driver's flags back
// at the close; says once per device when a USB adapter's latency timer still holds replies.
#include "link/SerialDriver.h"

#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace Tavrik::Link {

class LowLatency
{
public:
    // ASYNC_LOW_LATENCY of the serial flags; on FTDI adapters it sets the latency timer to 1 ms.
    static constexpr unsigned LowLatencyFlag = 1u << 13;
    // A timer above this costs more than an exchange's own wire time.
    static constexpr int SlowTimerMs = 2;

    // Without a driver the operating system's is used.
    explicit LowLatency(std::unique_ptr<SerialDriver> driver = nullptr);
    ~LowLatency();
    LowLatency(const LowLatency&) = delete;
    LowLatency& operator=(const LowLatency&) = delete;

    // Receives the one-line notice about a slow adapter.
    void setNotice(std::function<void(const QString&)> notice) { m_notice = std::move(notice); }

    // After the port opened: switch low latency on where the driver allows it (a pty or another
    // adapter that refuses is left alone, silently), then check the adapter's latency timer.
    void engage(int fd, const QString& devicePath);
    // Before the port closes: the flags found by engage go back.
    void release();
    // Low latency was switched on by engage and goes back at release.
    bool holdsFlags() const { return m_savedFlags.has_value(); }

    static QString noticeText(const QString& devicePath, int latencyMs);

private:
    std::unique_ptr<SerialDriver> m_driver;
    std::function<void(const QString&)> m_notice;
    int m_fd = -1;
    std::optional<unsigned> m_savedFlags;
    QSet<QString> m_warned;
};

} // namespace Tavrik::Link
