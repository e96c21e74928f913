#include "files/ConfigReader.h"

#include <QFile>
#include <QFileInfo>

namespace Tavrik::Files {

namespace {

// A configuration is about 1.5 KB; anything far larger is not one and is not read into memory.
constexpr qint64 MaximumFileSize = 1 << 20;

} // namespace

ConfigRead readConfigFile(const QString& path)
{
    using Problem = ConfigRead::Problem;
    ConfigRead read;
    // A pipe or a device would block the reading, or never end it.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        read.problem = Problem::NotRegularFile;
        return read;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.problem = Problem::CannotOpen;
        read.fileError = file.errorString();
        return read;
    }
    const QByteArray bytes = file.read(MaximumFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        read.problem = Problem::CannotRead;
        read.fileError = file.errorString();
        return read;
    }
    if (bytes.size() > MaximumFileSize) {
        read.problem = Problem::TooLarge;
        return read;
    }
    ConfigParse parsed = parseConfig(bytes);
    if (!parsed.data) {
        read.problem = Problem::Malformed;
        read.parseError = parsed.error;
        return read;
    }
    read.data = std::move(parsed.data);
    return read;
}

} // namespace Tavrik::Files
