/*
 * Reads a file's bytes up to a size limit and hands them to parseConfig. Each read failure is
 * translated into a ConfigRead problem, so callers get one result that carries the file data, the
 * system's reason or the parse error.
 */
#include "files/ConfigReader.h"

#include "files/BoundedRead.h"

namespace Tavrik::Files {

namespace {

// A configuration is about 1.5 KB; anything far larger is not one and is not read into memory.
constexpr qint64 MaximumFileSize = 1 << 20;

} // namespace

ConfigRead readConfigFile(const QString& path)
{
    using Problem = ConfigRead::Problem;
    ConfigRead read;
    const BoundedRead start = readFileStart(path, MaximumFileSize);
    // Each read problem maps to the ConfigRead problem of the same name; open and read failures
    // also carry the system's reason.
    switch (start.problem) {
    case BoundedRead::Problem::None:
        break;
    case BoundedRead::Problem::NotRegularFile:
        read.problem = Problem::NotRegularFile;
        return read;
    case BoundedRead::Problem::CannotOpen:
        read.problem = Problem::CannotOpen;
        read.fileError = start.fileError;
        return read;
    case BoundedRead::Problem::CannotRead:
        read.problem = Problem::CannotRead;
        read.fileError = start.fileError;
        return read;
    }
    // More than MaximumFileSize bytes came back, so the file is refused without being parsed.
    if (start.bytes.size() > MaximumFileSize) {
        read.problem = Problem::TooLarge;
        return read;
    }
    ConfigParse parsed = parseConfig(start.bytes);
    if (!parsed.data) {
        read.problem = Problem::Malformed;
        read.parseError = parsed.error;
        return read;
    }
    read.data = std::move(parsed.data);
    return read;
}

} // namespace Tavrik::Files
