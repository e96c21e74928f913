#pragma once
// The command line's board commands: ports, scan, read, write, strobe, reset.
#include "link/SerialLink.h"

#include <QStringList>
#include <QTextStream>

namespace Tavrik::Cli {

enum ExitCode { Success = 0, Failed = 1, BadUsage = 2 };

class BoardCli
{
public:
    BoardCli(QTextStream& out, QTextStream& err) : m_out(out), m_err(err) {}

    // args: the command and its operands; devicePath: --port, or empty to scan; tracePath: --trace,
    // or empty for none.
    int run(const QStringList& args, const QString& devicePath, const QString& tracePath = {});

    // Decimal, or hex with "0x"; nothing for anything else or a value above max.
    static std::optional<int> parseNumber(const QString& text, int max);

private:
    int ports();
    int usage(const QString& message);
    // The command's exchanges, after its operands were checked.
    int talk(Link::SerialLink& link, const QString& command, int first, int second, const QString& devicePath);

    QTextStream& m_out;
    QTextStream& m_err;
};

} // namespace Tavrik::Cli
