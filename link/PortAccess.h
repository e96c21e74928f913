#pragma once
// Whether this user may open a serial device, and how to gain the right on Linux.
#include <QString>

namespace Tavrik::Link {

// True when the device exists but this user may not both read and write it.
bool lacksAccess(const QString& devicePath);
// The advice for a device the user may not open: join the dialout group.
QString dialoutAdvice();

} // namespace Tavrik::Link
