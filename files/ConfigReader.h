#pragma once
// Reads a configuration file from disk and parses it, refusing what would block the reading or is far
// larger than any configuration; each caller words the refusal its own way.
#include "files/ConfigFormat.h"

#include <QString>

namespace Tavrik::Files {

struct ConfigRead
{
    enum class Problem { None, NotRegularFile, CannotOpen, CannotRead, TooLarge, Malformed };
    Problem problem = Problem::None;
    QString fileError;       // the system's words when the file could not be opened or read
    ConfigError parseError;  // when Malformed
    std::optional<ConfigData> data;
};

// Reads and parses the file at `path`.
ConfigRead readConfigFile(const QString& path);

} // namespace Tavrik::Files
