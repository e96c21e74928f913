#pragma once
// tavrik-cli diff: compares the chip with the image (and a saved configuration) without a window.
#include <QString>
#include <QTextStream>

namespace Tavrik::Cli {

// Exit status 0 when equal, 1 when they differ or the board failed, 2 for bad usage.
int runDiff(const QString& port, const QString& cfgPath, bool g1, QTextStream& out, QTextStream& err);

} // namespace Tavrik::Cli
