#pragma once
// tavrik-cli diff: compares the chip with the image (or a configuration file) without a window.
#include <QString>
#include <QTextStream>

namespace Tavrik::Cli {

// Finds the board (on port, or by the scan when port is empty), opens cfgPath when given, reads every
// readable register and page and prints what differs. 0 when equal, 1 when they differ or the board
// fails, 2 when the configuration file cannot be read.
int runDiff(const QString& port, const QString& cfgPath, bool g1, QTextStream& out, QTextStream& err);

} // namespace Tavrik::Cli
