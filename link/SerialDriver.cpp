#include "link/SerialDriver.h"

#include <QFile>
#include <QFileInfo>

#if defined(__linux__)
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

namespace Tavrik::Link {

namespace {

class SystemSerialDriver : public SerialDriver
{
public:
    explicit SystemSerialDriver(QString sysfsRoot) : m_sysfsRoot(std::move(sysfsRoot)) {}

    std::optional<unsigned> serialFlags(int fd) override
    {
#if defined(__linux__)
        serial_struct serial{};
        if (fd >= 0 && ::ioctl(fd, TIOCGSERIAL, &serial) == 0)
            return unsigned(serial.flags);
#else
        Q_UNUSED(fd);
#endif
        return std::nullopt;
    }

    bool setSerialFlags(int fd, unsigned flags) override
    {
#if defined(__linux__)
        // The other fields go back as the driver gave them.
        serial_struct serial{};
        if (fd < 0 || ::ioctl(fd, TIOCGSERIAL, &serial) != 0)
            return false;
        serial.flags = int(flags);
        return ::ioctl(fd, TIOCSSERIAL, &serial) == 0;
#else
        Q_UNUSED(fd);
        Q_UNUSED(flags);
        return false;
#endif
    }

    std::optional<int> latencyTimerMs(const QString& devicePath) override
    {
        // /dev/serial/by-id/... and other links lead to the kernel's name (ttyUSB0).
        const QString canonical = QFileInfo(devicePath).canonicalFilePath();
        const QString name = QFileInfo(canonical.isEmpty() ? devicePath : canonical).fileName();
        if (name.isEmpty())
            return std::nullopt;
        // The attribute belongs to the usb-serial port device, which the tty's "device" link
        // points at; the usb-serial bus lists the same device.
        for (const QString& path :
             {m_sysfsRoot + QStringLiteral("/class/tty/%1/device/latency_timer").arg(name),
              m_sysfsRoot + QStringLiteral("/bus/usb-serial/devices/%1/latency_timer").arg(name)}) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            bool ok = false;
            const int ms = file.readAll().trimmed().toInt(&ok);
            if (ok)
                return ms;
        }
        return std::nullopt;
    }

private:
    QString m_sysfsRoot;
};

} // namespace

std::unique_ptr<SerialDriver> systemSerialDriver(const QString& sysfsRoot)
{
    return std::make_unique<SystemSerialDriver>(sysfsRoot);
}

} // namespace Tavrik::Link
