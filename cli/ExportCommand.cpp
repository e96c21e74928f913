/*
 * Turns a configuration file into a C header. runExportC requires exactly two operands, reads the
 * configuration, renders it with cHeaderText for the G1 or G2 board, and writes the header
 * atomically. A malformed or unreadable configuration returns BadUsage; a failed write returns
 * Failed.
 */
#include "cli/ExportCommand.h"

#include "cli/BoardCli.h"
#include "files/AtomicWrite.h"
#include "files/CHeaderExport.h"
#include "files/ConfigReader.h"

#include <QFileInfo>

namespace Tavrik::Cli {

int runExportC(const QStringList& operands, bool g1, QTextStream& out, QTextStream& err)
{
    Q_UNUSED(out);
    if (operands.size() != 2) {
        err << "tavrik-cli: 'export-c' takes CFG OUT.h\nTry 'tavrik-cli export-c --help'.\n";
        return BadUsage;
    }
    const QString& cfgPath = operands.at(0);
    const QString& headerPath = operands.at(1);
    using Problem = Files::ConfigRead::Problem;
    const Files::ConfigRead read = Files::readConfigFile(cfgPath);
    // A malformed file reports the line and reason from its parse.
    if (read.problem == Problem::Malformed) {
        err << "tavrik-cli: " << cfgPath << " is no configuration file: line " << read.parseError.line << ": "
            << read.parseError.reason << "\n";
        return BadUsage;
    }
    if (read.problem != Problem::None) {
        // The named read problems get a short reason; any other problem uses the file error text.
        const QString why = read.problem == Problem::NotRegularFile ? QStringLiteral("not a regular file")
                            : read.problem == Problem::TooLarge    ? QStringLiteral("far larger than a configuration")
                                                                   : read.fileError;
        err << "tavrik-cli: cannot read " << cfgPath << ": " << why << "\n";
        return BadUsage;
    }
    // The header is given only the configuration's file name, without its folder.
    const QByteArray header =
        Files::cHeaderText(*read.data, g1 ? App::Board::G1 : App::Board::G2, QFileInfo(cfgPath).fileName());
    // writeFileAtomically gives back a value only on failure, and that value is the error text
    // printed.
    if (const auto failed = Files::writeFileAtomically(headerPath, header)) {
        err << "tavrik-cli: cannot write " << headerPath << ": " << *failed << "\n";
        return Failed;
    }
    return Success;
}

} // namespace Tavrik::Cli
