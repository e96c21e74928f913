#include "files/AtomicWrite.h"

#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <unistd.h>
#endif

namespace Tavrik::Files {

namespace {

// Pushes the written bytes to the disk, so that a full or failing disk shows before the rename.
std::optional<QString> syncToDisk(QSaveFile& file)
{
#ifdef Q_OS_UNIX
    const int handle = file.handle();
    if (handle >= 0 && ::fsync(handle) != 0 && errno != EINVAL)
        return QString::fromLocal8Bit(std::strerror(errno));
#else
    Q_UNUSED(file);
#endif
    return std::nullopt;
}

std::optional<QString> cancelWith(QSaveFile& file, QString reason)
{
    file.cancelWriting(); // the temporary goes with the QSaveFile; the target keeps its old contents
    return reason;
}

} // namespace

std::optional<QString> writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered: every write reaches the file at once and reports its own failure. A buffered
    // write could fail only in the flush inside commit(), which does not always stop the rename.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return cancelWith(file, file.errorString());
        done += written;
    }
    if (!file.flush())
        return cancelWith(file, file.errorString());
    if (const auto failed = syncToDisk(file))
        return cancelWith(file, *failed);
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace Tavrik::Files
