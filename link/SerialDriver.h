#pragma once
// The operating system's side of an open serial port that the low-latency set-up needs: the
// driver's serial flags and the latency timer of a USB adapter.
#include <QString>

#include <memory>
#include <optional>

namespace Tavrik::Link {

class SerialDriver
{
public:
    virtual ~SerialDriver() = default;

    // The driver's serial flags (TIOCGSERIAL), or nothing where the driver keeps none (a pty).
    virtual std::optional<unsigned> serialFlags(int fd) = 0;
    // Sets the driver's serial flags (TIOCSSERIAL); false when the driver refuses.
    virtual bool setSerialFlags(int fd, unsigned flags) = 0;
    // The latency timer of the USB adapter behind the device in milliseconds, or nothing for a
    // port without one.
    virtual std::optional<int> latencyTimerMs(const QString& devicePath) = 0;
};

// The Linux driver; the latency timer is looked up under sysfsRoot (tests give a scratch tree).
std::unique_ptr<SerialDriver> systemSerialDriver(const QString& sysfsRoot = QStringLiteral("/sys"));

} // namespace Tavrik::Link
