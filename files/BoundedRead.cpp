/*
 * Reads up to limit + 1 bytes from the start of a path, and reports a non-regular file, an open
 * failure or a read failure as a Problem together with the system's message.
 */
#include "files/BoundedRead.h"

#include <QFile>
#include <QFileInfo>

namespace Tavrik::Files {

BoundedRead readFileStart(const QString& path, qint64 limit)
{
    BoundedRead read;
    const QFileInfo info(path);
    // A path that does not exist passes this check and then fails at open as CannotOpen.
    if (info.exists() && !info.isFile()) {
        read.problem = BoundedRead::Problem::NotRegularFile;
        return read;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.problem = BoundedRead::Problem::CannotOpen;
        read.fileError = file.errorString();
        return read;
    }
    read.bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) {
        read.problem = BoundedRead::Problem::CannotRead;
        read.fileError = file.errorString();
        read.bytes.clear();
    }
    return read;
}

} // namespace Tavrik::Files
