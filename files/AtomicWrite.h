#pragma once
// Replaces a file with new contents in one step, or leaves it exactly as it was.
#include <QByteArray>
#include <QString>

#include <optional>

namespace Tavrik::Files {

// Writes the bytes to a temporary file beside the path, checks every write and the sync to disk,
// then renames it over the path. Returns the reason when anything failed; the old file (if any)
// is then untouched and no temporary is left behind.
std::optional<QString> writeFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace Tavrik::Files
