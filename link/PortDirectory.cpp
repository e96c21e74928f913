/*
 * Holds the device paths behind COM1.., taken from the TAVRIK_PORTS variable or from the ports Qt
 * finds. It turns a 1-based port number into a path or a display name. Sorting orders paths by
 * group, name stem and trailing number.
 */
#include "link/PortDirectory.h"

#include <QSerialPortInfo>

#include <algorithm>
#include <tuple>

namespace Tavrik::Link {

PortDirectory::PortDirectory(QStringList devicePaths) : m_paths(std::move(devicePaths)) {}

PortDirectory PortDirectory::fromEnvironment()
{
    const QByteArray env = qgetenv("TAVRIK_PORTS");
    // A set but empty variable still takes this branch: splitting gives one empty entry, so COM1
    // has no device.
    if (!env.isNull()) {
        QStringList paths;
        for (const QString& entry : QString::fromLocal8Bit(env).split(QLatin1Char(',')))
            paths << entry.trimmed();
        return PortDirectory(paths);
    }
    QStringList paths;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        paths << info.systemLocation();
    return PortDirectory(orderDevices(paths));
}

QStringList PortDirectory::orderDevices(QStringList paths)
{
    // USB and ACM adapters first; within a group by name, with numbers in numeric order (ttyS2 before ttyS10).
    const auto key = [](const QString& path) {
        const int rank = path.contains(QLatin1String("ttyUSB")) || path.contains(QLatin1String("ttyACM")) ? 0 : 1;
        int end = int(path.size());
        while (end > 0 && path.at(end - 1).isDigit())
            --end;
        // /dev/ttyS10 gives (1, "/dev/ttyS", 10, path) and sorts after /dev/ttyS2 with 2; the full
        // path breaks remaining ties.
        return std::tuple{rank, path.left(end), path.mid(end).toLongLong(), path};
    };
    std::sort(paths.begin(), paths.end(), [&](const QString& a, const QString& b) { return key(a) < key(b); });
    return paths;
}

QString PortDirectory::devicePath(int portNumber) const
{
    // Numbers below 1 or past the list end give empty text.
    if (portNumber < 1 || portNumber > m_paths.size())
        return {};
    return m_paths.at(portNumber - 1);
}

QString PortDirectory::displayName(int portNumber) const
{
    const QString com = QStringLiteral("COM%1").arg(portNumber);
    const QString path = devicePath(portNumber);
    return path.isEmpty() ? com : com + QStringLiteral(" (") + path + QLatin1Char(')');
}

} // namespace Tavrik::Link
