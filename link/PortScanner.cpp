/*
 * Tries each COM number in turn on the shared link, noting the first device the user may not open,
 * and stops at the first port whose board passes the probe.
 */
#include "link/PortScanner.h"

#include "link/PortAccess.h"

namespace Tavrik::Link {

int PortScanner::probePorts()
{
    SerialLink& link = m_commands.link();
    m_deniedDevice.clear();
    for (int port = 1; port <= PortDirectory::PortCount; ++port) {
        if (m_status)
            m_status(QStringLiteral("Sacn ComPort..."));
        link.close();
        link.setPortNumber(port);
        // Only a failed open of an existing device without read-write permission is noted, and
        // only the first one.
        if (!link.open() && m_deniedDevice.isEmpty() && lacksAccess(link.devicePath()))
            m_deniedDevice = link.devicePath();
        if (link.isOpen() && m_commands.TestDevice())
            return port;
    }
    link.close();
    return 0;
}

} // namespace Tavrik::Link
