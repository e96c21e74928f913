/*
 * Runs one board command for the command line. run checks the command name and operand count
 * against the operations table, parses and range-checks the numbers and opens an optional trace,
 * then hands over to talk. talk either opens the given device or scans the COM ports and sets the
 * device ID, then makes one exchange through BoardCommands and prints its outcome. Usage problems
 * return BadUsage; a missing board or a failed exchange returns Failed.
 */
#include "cli/BoardCli.h"

#include "cli/TraceWriter.h"

#include "link/BoardCommands.h"
#include "link/HexText.h"
#include "link/PortAccess.h"
#include "link/PortScanner.h"
#include "registers/RegisterTable.h"

#include <optional>

namespace Tavrik::Cli {

namespace {

// One entry per command that needs the link. operands is the exact number of arguments that must
// follow the command name.
struct Operation
{
    QString name;
    int operands;
};

const QList<Operation> operations = {
    {QStringLiteral("scan"), 0},  {QStringLiteral("read"), 1},   {QStringLiteral("write"), 2},
    {QStringLiteral("strobe"), 1}, {QStringLiteral("reset"), 0},
};

} // namespace

// Hex when the text starts with 0x in either case, decimal otherwise. For example, "0x3F" with max
// 63 gives 63, "64" gives nothing, "-1" fails the lower bound, and a bare "0x" fails to parse.
std::optional<int> BoardCli::parseNumber(const QString& text, int max)
{
    bool ok = false;
    const int value = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toInt(&ok, 16)
                                                                                 : text.toInt(&ok, 10);
    if (!ok || value < 0 || value > max)
        return std::nullopt;
    return value;
}

// Writes the message and a help hint to the error stream, then returns BadUsage so callers can
// return its result directly.
int BoardCli::usage(const QString& message)
{
    m_err << "tavrik-cli: " << message << "\nTry 'tavrik-cli --help'.\n";
    m_err.flush();
    return BadUsage;
}

int BoardCli::ports()
{
    // Lists only ports whose device path is non-empty. The hint about TAVRIK_PORTS is printed only
    // when no port is mapped, and the result is Success either way.
    const auto directory = Link::PortDirectory::fromEnvironment();
    int shown = 0;
    for (int port = 1; port <= Link::PortDirectory::PortCount; ++port) {
        const QString path = directory.devicePath(port);
        if (path.isEmpty())
            continue;
        m_out << "COM" << port << "\t" << path << "\n";
        ++shown;
    }
    if (shown == 0)
        m_out << "No serial ports found (set TAVRIK_PORTS to map COM1..COM16 to devices).\n";
    return Success;
}

int BoardCli::run(const QStringList& args, const QString& devicePath, const QString& tracePath)
{
    if (args.isEmpty())
        return usage(QStringLiteral("no command given"));
    const QString command = args.first();
    if (command == QLatin1String("ports"))
        return args.size() == 1 ? ports() : usage(QStringLiteral("'ports' takes no operands"));

    const auto op = std::find_if(operations.begin(), operations.end(),
                                 [&](const Operation& o) { return o.name == command; });
    if (op == operations.end())
        return usage(QStringLiteral("unknown command '%1'").arg(command));
    // The count is checked before any number is parsed, so args.at(1) and args.at(2) below are in
    // range for the commands that read them.
    if (args.size() - 1 != op->operands)
        return usage(QStringLiteral("'%1' takes %2 operand(s)").arg(command).arg(op->operands));

    std::optional<int> first;
    std::optional<int> second;
    if (command == QLatin1String("read") || command == QLatin1String("write")) {
        // A register address runs from 0 to RegisterCount - 1.
        first = parseNumber(args.at(1), Registers::RegisterCount - 1);
        if (!first)
            return usage(QStringLiteral("bad register address '%1' (0 to 63, or 0x00 to 0x3F)").arg(args.at(1)));
    }
    if (command == QLatin1String("write")) {
        // FifoEndPointerRegister accepts values up to 0x0FFF; every other register accepts up to
        // 0xFF.
        second = parseNumber(args.at(2), first == Registers::FifoEndPointerRegister ? 0x0FFF : 0xFF);
        if (!second)
            return usage(QStringLiteral("bad value '%1' for register 0x%2").arg(args.at(2), Link::hexDigits(*first, 2)));
    }
    if (command == QLatin1String("strobe")) {
        // strobe reuses first for its code. scan and reset leave both numbers empty, so talk
        // receives 0 for them.
        first = parseNumber(args.at(1), 0xFF);
        if (!first)
            return usage(QStringLiteral("bad strobe code '%1' (0 to 255)").arg(args.at(1)));
    }

    Link::SerialLink link(Link::PortDirectory::fromEnvironment());
    TraceWriter trace;
    // The trace is attached before talk, so it also records the port scan's exchanges.
    if (!tracePath.isEmpty()) {
        if (!trace.open(tracePath))
            return usage(QStringLiteral("cannot write the trace %1: %2").arg(tracePath, trace.error()));
        trace.attach(link);
    }
    const int code = talk(link, command, first.value_or(0), second.value_or(0), devicePath);
    // A trace that cannot be finished turns a successful exchange into Failed but keeps any
    // failure code talk already gave.
    if (!tracePath.isEmpty() && !trace.finish()) {
        m_err << "tavrik-cli: the trace " << tracePath << " is incomplete: " << trace.error() << "\n";
        return code == Success ? Failed : code;
    }
    return code;
}

int BoardCli::talk(Link::SerialLink& link, const QString& command, int first, int second, const QString& devicePath)
{
    Link::BoardCommands commands(link);
    // With a device path, the scan and the device ID step are skipped and the device is used as
    // given.
    if (!devicePath.isEmpty()) {
        if (!link.openDevice(devicePath)) {
            m_err << "tavrik-cli: cannot open " << link.openError() << "\n";
            return Failed;
        }
    } else {
        Link::PortScanner scanner(commands, {});
        const int port = scanner.probePorts();
        // probePorts gives 0 when no port answered. A device refused for permission adds advice on
        // the error stream.
        if (port == 0) {
            m_out << "No Device Detected!!\n";
            if (!scanner.deniedDevice().isEmpty())
                m_err << "tavrik-cli: " << scanner.deniedDevice() << ": permission denied; " << Link::dialoutAdvice()
                      << "\n";
            return Failed;
        }
        // After a scan, the device ID is set before any command. For scan itself this ends the
        // work.
        if (!commands.SendDeviceID(Link::PortScanner::DeviceId)) {
            m_out << "Set Device ID Fail\n";
            return Failed;
        }
        if (command == QLatin1String("scan")) {
            m_out << "Device Detected on COM" << port << " (" << link.devicePath() << ")\n";
            return Success;
        }
    }

    // scan reaches here only with a device path. It checks the opened device with TestDevice and
    // then sets the device ID.
    if (command == QLatin1String("scan")) {
        if (!commands.TestDevice() || !commands.SendDeviceID(Link::PortScanner::DeviceId)) {
            m_out << "No Device Detected!!\n";
            return Failed;
        }
        m_out << "Device Detected on " << link.devicePath() << "\n";
        return Success;
    }
    if (command == QLatin1String("read")) {
        if (!commands.ReadControlRegister(first)) {
            m_out << "Read Control Register Fail\n";
            return Failed;
        }
        // Prints the address as two hex digits and the value as four hex digits and in decimal.
        // For example, address 5 holding 2 prints 0x05 = 0x0002 (2).
        m_out << "0x" << Link::hexDigits(first, 2) << " = 0x" << Link::hexDigits(commands.LastReadValue, 4) << " ("
              << commands.LastReadValue << ")\n";
        return Success;
    }
    if (command == QLatin1String("write")) {
        const bool ok = commands.WriteControlRegister(first, second);
        m_out << (ok ? "Write Register Completed\n" : "Write Control Register Fail...\n");
        return ok ? Success : Failed;
    }
    if (command == QLatin1String("strobe")) {
        const bool ok = commands.WriteStrobeCommand(first);
        m_out << (ok ? "Strobe command Completed\n" : "Strobe command Fail\n");
        return ok ? Success : Failed;
    }
    // reset is the only table command left by this point.
    const bool ok = commands.ResetRadio();
    m_out << (ok ? "Reset Radio Completed\n" : "Reset Radio Fail\n");
    return ok ? Success : Failed;
}

} // namespace Tavrik::Cli
