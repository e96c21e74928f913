#pragma once
// Maps the port numbers COM1..COM16 to device paths.
#include <QString>
#include <QStringList>

namespace Tavrik::Link {

class PortDirectory
{
public:
    static constexpr int PortCount = 16;

    // From TAVRIK_PORTS (comma-separated device paths, entry n-1 is COMn) when it is set,
    // else the machine's serial ports, USB and ACM devices first, each group in name order.
    static PortDirectory fromEnvironment();
    explicit PortDirectory(QStringList devicePaths);

    // The device path of COMn (1-based), or an empty text when there is none.
    QString devicePath(int portNumber) const;
    const QStringList& devicePaths() const { return m_paths; }
    // "COM3", or "COM3 (/dev/ttyUSB0)" when a device stands behind it.
    QString displayName(int portNumber) const;

    // Orders device paths as the default directory does.
    static QStringList orderDevices(QStringList paths);

private:
    QStringList m_paths;
};

} // namespace Tavrik::Link
