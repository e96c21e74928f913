#pragma once
// Reads the start of a file the user names: only a regular file (a pipe or a device would block the
// reading, or never end it), and no more than the caller can use.
#include <QByteArray>
#include <QString>

namespace Tavrik::Files {

struct BoundedRead
{
    enum class Problem { None, NotRegularFile, CannotOpen, CannotRead };
    Problem problem = Problem::None;
    QString fileError; // the system's words when the file could not be opened or read
    // Up to limit + 1 bytes: more than `limit` tells that the file is longer.
    QByteArray bytes;
};

BoundedRead readFileStart(const QString& path, qint64 limit);

} // namespace Tavrik::Files
