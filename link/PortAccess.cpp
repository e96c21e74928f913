/*
 * Checks read-write permission on an existing serial device and supplies the group advice for a
 * denied one.
 */
#include "link/PortAccess.h"

#include <QFileInfo>

#include <unistd.h>

namespace Tavrik::Link {

bool lacksAccess(const QString& devicePath)
{
    // A path that does not exist gives false, so a missing device is never reported as denied.
    return QFileInfo::exists(devicePath) && ::access(devicePath.toLocal8Bit().constData(), R_OK | W_OK) != 0;
}

QString dialoutAdvice()
{
    return QStringLiteral("add your user to the dialout group (sudo usermod -aG dialout $USER) and log in again");
}

} // namespace Tavrik::Link
