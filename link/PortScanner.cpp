#include "link/PortScanner.h"

namespace Tavrik::Link {

int PortScanner::probePorts()
{
    SerialLink& link = m_commands.link();
    for (int port = 1; port <= PortDirectory::PortCount; ++port) {
        if (m_status)
            m_status(QStringLiteral("Sacn ComPort..."));
        link.close();
        link.setPortNumber(port);
        link.open();
        if (link.isOpen() && m_commands.TestDevice())
            return port;
    }
    link.close();
    return 0;
}

} // namespace Tavrik::Link
