#pragma once
// The trace as text: each exchange as two rows, the frame sent and the reply, with time, direction,
// board command, bytes (non-printables escaped) and outcome.
#include "trace/FrameTrace.h"

#include <QString>

namespace Tavrik::Trace {

// The columns of a row, in the order of the text and of the table.
enum class Column { Time, Direction, Command, Bytes, Outcome };
inline constexpr int ColumnCount = 5;
// Row 0 of an exchange is the frame sent, row 1 the reply.
inline constexpr int RowsPerEntry = 2;

// "Time", "Dir", "Command", "Bytes", "Outcome".
QString columnTitle(Column column);
// Printable ASCII as it is; CR as "\r", every other byte (the backslash included) as "\xNN".
QString escapeBytes(const QByteArray& bytes);
// The board command a frame belongs to ("WriteControlRegister", ...); "?" for an unknown frame.
QString commandName(const QByteArray& frame);
// "ACK" (a read: "OK"), "NAK", "timeout", "short reply", "malformed", "busy", "port closed".
QString outcomeText(const TraceEntry& entry);
// Local time of day with milliseconds, "14:03:07.412".
QString timeText(qint64 msecsSinceEpoch);
// When the frame went out and when the wait for its reply ended.
qint64 sentMs(const TraceEntry& entry);
inline qint64 replyMs(const TraceEntry& entry) { return entry.endedMs; }

// One cell: row 0 or 1 of the entry.
QString cellText(const TraceEntry& entry, int row, Column column);
// The cells of one row joined by tabs, without a line end.
QString rowLine(const TraceEntry& entry, int row);
// The column titles joined by tabs.
QString headerLine();
// Both rows of one exchange, each ended by "\n".
QString entryLines(const TraceEntry& entry);
// The header and every row of the trace, each line ended by "\n".
QString traceText(const FrameTrace& trace);

} // namespace Tavrik::Trace
