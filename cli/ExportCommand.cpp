#include "cli/ExportCommand.h"

#include "cli/BoardCli.h"
#include "files/AtomicWrite.h"
#include "files/CHeaderExport.h"
#include "files/ConfigFormat.h"

#include <QFile>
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
    QFile file(cfgPath);
    if (!QFileInfo(cfgPath).isFile() || !file.open(QIODevice::ReadOnly)) {
        err << "tavrik-cli: cannot read " << cfgPath << ": "
            << (file.error() == QFileDevice::NoError ? QStringLiteral("not a regular file") : file.errorString()) << "\n";
        return BadUsage;
    }
    const Files::ConfigParse parsed = Files::parseConfig(file.readAll());
    if (!parsed.data) {
        err << "tavrik-cli: " << cfgPath << " is no configuration file: line " << parsed.error.line << ": "
            << parsed.error.reason << "\n";
        return BadUsage;
    }
    const QByteArray header =
        Files::cHeaderText(*parsed.data, g1 ? App::Board::G1 : App::Board::G2, QFileInfo(cfgPath).fileName());
    if (const auto failed = Files::writeFileAtomically(headerPath, header)) {
        err << "tavrik-cli: cannot write " << headerPath << ": " << *failed << "\n";
        return Failed;
    }
    return Success;
}

} // namespace Tavrik::Cli
