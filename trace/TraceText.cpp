/*
 * Turns trace entries into text. Each exchange yields a sent row and a reply row, whose cells give
 * the time, the direction, the board command found by frame prefix, the escaped bytes and the
 * outcome. The same cell texts feed the table model and the tab-separated lines built by rowLine,
 * entryLines and traceText, which puts a header line first.
 */
#include "trace/TraceText.h"

#include <QDateTime>

#include <array>

namespace Tavrik::Trace {

namespace {

struct CommandPrefix
{
    const char* prefix;
    const char* name;
};

// The first bytes of each board frame; none is the start of another.
constexpr std::array<CommandPrefix, 9> Commands = {{
    {"$WC", "WriteControlRegister"},
    {"$RC", "ReadControlRegister"},
    {"$RB", "ReadBytesRegister"},
    {"$WB", "WriteBytesRegister"},
    {"$WS", "WriteStrobeCommand"},
    {"$WP", "ProgramOTP"},
    {"$S0", "ResetRadio"},
    {"$T", "TestDevice"},
    {"$D", "SendDeviceID"},
}};

// Only these two read frames have their success shown as OK rather than ACK.
bool isRead(const QByteArray& frame)
{
    return frame.startsWith("$RC") || frame.startsWith("$RB");
}

} // namespace

QString columnTitle(Column column)
{
    switch (column) {
    case Column::Time:
        return QStringLiteral("Time");
    case Column::Direction:
        return QStringLiteral("Dir");
    case Column::Command:
        return QStringLiteral("Command");
    case Column::Bytes:
        return QStringLiteral("Bytes");
    case Column::Outcome:
        return QStringLiteral("Outcome");
    }
    return {};
}

QString escapeBytes(const QByteArray& bytes)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    QString text;
    text.reserve(bytes.size() + 8);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // CR is checked first because it lies below 0x20 and would otherwise come out as \x0D.
        if (byte == '\r') {
            text += QLatin1String("\\r");
        } else if (byte >= 0x20 && byte <= 0x7E && byte != '\\') {
            text += QLatin1Char(c);
        } else {
            text += QLatin1String("\\x");
            // The high nibble and then the low nibble as hex digits; byte 0x0A gives \x0A.
            text += QLatin1Char(Digits[byte >> 4]);
            text += QLatin1Char(Digits[byte & 0x0F]);
        }
    }
    return text;
}

QString commandName(const QByteArray& frame)
{
    // Frames are matched by their leading bytes only; a frame that matches no entry, the empty
    // frame included, gives "?".
    for (const CommandPrefix& command : Commands)
        if (frame.startsWith(command.prefix))
            return QLatin1String(command.name);
    return QStringLiteral("?");
}

QString outcomeText(const TraceEntry& entry)
{
    switch (entry.outcome) {
    case Link::Outcome::Ok:
        return isRead(entry.frame) ? QStringLiteral("OK") : QStringLiteral("ACK");
    case Link::Outcome::Refused:
        return QStringLiteral("NAK");
    case Link::Outcome::NoReply:
        // Some reply bytes without a complete reply show as a short reply; no bytes at all show as
        // a timeout.
        return entry.reply.isEmpty() ? QStringLiteral("timeout") : QStringLiteral("short reply");
    case Link::Outcome::Malformed:
        return QStringLiteral("malformed");
    case Link::Outcome::Busy:
        return QStringLiteral("busy");
    case Link::Outcome::PortClosed:
        return QStringLiteral("port closed");
    }
    return {};
}

QString timeText(qint64 msecsSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).toString(QStringLiteral("HH:mm:ss.zzz"));
}

qint64 sentMs(const TraceEntry& entry)
{
    // The send time is found by stepping back the elapsed time, truncated to whole milliseconds:
    // ended at 1000500 ms with 2300 us elapsed gives 1000498.
    return entry.endedMs - entry.elapsedUs / 1000;
}

QString cellText(const TraceEntry& entry, int row, Column column)
{
    const bool sent = row == 0;
    switch (column) {
    case Column::Time:
        return timeText(sent ? sentMs(entry) : replyMs(entry));
    case Column::Direction:
        return sent ? QStringLiteral("->") : QStringLiteral("<-");
    case Column::Command:
        return commandName(entry.frame);
    case Column::Bytes:
        return escapeBytes(sent ? entry.frame : entry.reply);
    case Column::Outcome:
        // A frame refused while another exchange waited never went out.
        if (sent)
            return entry.outcome == Link::Outcome::Busy ? QStringLiteral("not sent") : QString();
        return outcomeText(entry);
    }
    return {};
}

namespace {

// The texts of every column joined by tabs.
template<class Cell>
QString joinColumns(Cell cell)
{
    QString line;
    // Columns are walked by index, so ColumnCount has to match the number of enum members.
    for (int column = 0; column < ColumnCount; ++column) {
        if (column > 0)
            line += QLatin1Char('\t');
        line += cell(Column(column));
    }
    return line;
}

} // namespace

QString rowLine(const TraceEntry& entry, int row)
{
    return joinColumns([&](Column column) { return cellText(entry, row, column); });
}

QString headerLine()
{
    // columnTitle already takes a Column, so it serves directly as the cell function.
    return joinColumns(columnTitle);
}

QString entryLines(const TraceEntry& entry)
{
    QString lines;
    for (int row = 0; row < RowsPerEntry; ++row)
        lines += rowLine(entry, row) + QLatin1Char('\n');
    return lines;
}

QString traceText(const FrameTrace& trace)
{
    QString text = headerLine() + QLatin1Char('\n');
    for (int i = 0; i < trace.size(); ++i)
        text += entryLines(trace.at(i));
    return text;
}

} // namespace Tavrik::Trace
