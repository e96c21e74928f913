#pragma once
// What one frame exchange came to: its outcome, the reply bytes and how long the reply took.
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace Tavrik::Link {

enum class Outcome {
    Ok,         // the reply passed the caller's judge
    Busy,       // another exchange is still waiting; nothing was sent
    PortClosed, // the port is closed or went away; nothing more can come
    NoReply,    // fewer bytes than awaited came within the timeout, and they do not pass
    Refused,    // a well-formed negative answer: "$" and a NAK, or another byte than the echo
    Malformed,  // enough bytes came, but they are neither a good reply nor a refusal
};

// "Ok", "Busy", "PortClosed", "NoReply", "Refused", "Malformed".
QString outcomeName(Outcome outcome);

struct ExchangeResult
{
    Outcome outcome = Outcome::NoReply;
    QByteArray bytes;    // everything drained after the wait (empty when nothing was sent)
    qint64 elapsedUs = 0; // from the write of the frame to the end of the wait
    bool ok() const { return outcome == Outcome::Ok; }
};

// What a frame listener is told of each exchange, also of one refused before sending.
struct FrameRecord
{
    QByteArray frame;
    ExchangeResult result;
    QDateTime startedAt; // UTC, when the exchange began
};

} // namespace Tavrik::Link
