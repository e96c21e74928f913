#pragma once
// tavrik-cli export-c: a configuration file as a C header, without a board.
#include <QStringList>
#include <QTextStream>

namespace Tavrik::Cli {

// operands: CFG and OUT.h. 0 when written, 1 when the header could not be written, 2 for bad usage
// (also a configuration that cannot be read).
int runExportC(const QStringList& operands, bool g1, QTextStream& out, QTextStream& err);

} // namespace Tavrik::Cli
