/*
 * Turns each board command into one exchange on the serial link. Frames builds the frame, and run
 * hands it to SerialLink::exchange with a judge that sorts the reply into good, refused or bad.
 * Acknowledged commands judge the "$" and echo reply. Reads parse their digits inside the judge
 * and copy them to LastReadValue or ByteScratch only when the exchange succeeds, so a failed read
 * keeps the earlier data. A byte count outside 0 to MaxByteCount is refused before anything is
 * sent.
 */
#include "link/BoardCommands.h"

#include "link/Frames.h"

#include <algorithm>

namespace Tavrik::Link {

namespace {

const QString WriteControlText = QStringLiteral("Write Control Register...");
const QString ReadControlText = QStringLiteral("Read Control Register..");
const QString WriteBytesText = QStringLiteral("Write Bytes Register...");
const QString ResetRadioText = QStringLiteral("Reset Radio...");
const QString DeviceIdText = QStringLiteral("Set Device ID..");
const QString OtpText = QStringLiteral("OTP program...");

using Verdict = SerialLink::Verdict;

// A read reply: good when parse takes it, refused when the board says NAK.
Verdict judgeRead(const QByteArray& reply, bool parsed)
{
    if (parsed)
        return Verdict::Good;
    return Frames::isReadRefusal(reply) ? Verdict::Refused : Verdict::Bad;
}

} // namespace

bool BoardCommands::run(const QByteArray& frame, int awaited, const QString& progressText,
                        const SerialLink::ReplyJudge& judge)
{
    // m_last is overwritten by every exchange, so lastResult describes only the latest command.
    m_last = m_link.exchange(frame, awaited, SerialLink::DefaultTimeoutMs, progressText, judge);
    return m_last.ok();
}

bool BoardCommands::refuseCount(int count)
{
    if (count >= 0 && count <= Frames::MaxByteCount)
        return false;
    // Records Malformed with no bytes and zero elapsed time, so lastResult explains a failure even
    // though nothing was sent.
    m_last = ExchangeResult{Outcome::Malformed, {}, 0};
    return true;
}

bool BoardCommands::acknowledged(const QByteArray& frame, const QString& progressText, char echo)
{
    return run(frame, SerialLink::DefaultAwaited, progressText, [echo](const QByteArray& reply) {
        if (Frames::isAcknowledged(reply, echo))
            return Verdict::Good;
        return Frames::isRefusal(reply, echo) ? Verdict::Refused : Verdict::Bad;
    });
}

bool BoardCommands::acknowledged(const QByteArray& frame, const QString& progressText)
{
    // Most acknowledged commands compare the reply with the link's ExpectedEcho rather than a
    // fixed byte.
    return acknowledged(frame, progressText, m_link.ExpectedEcho);
}

bool BoardCommands::WriteControlRegister(int address, int value)
{
    return acknowledged(Frames::writeControlRegister(address, value), WriteControlText);
}

bool BoardCommands::ReadControlRegister(int address)
{
    qint32 value = 0;
    // The judge parses into this local value, and LastReadValue is set only after run reports
    // success.
    const auto parse = [&value](const QByteArray& reply) {
        return judgeRead(reply, Frames::parseReadControl(reply, value));
    };
    if (!run(Frames::readControlRegister(address), Frames::ReadControlReplyLength, ReadControlText, parse))
        return false;
    LastReadValue = value;
    return true;
}

bool BoardCommands::ReadBytesRegister(int address, int count)
{
    if (refuseCount(count))
        return false;
    // A local buffer cut to count takes the parsed bytes. Example: count 3 awaits an 8-byte reply
    // made of "$", six digits and CR.
    std::array<quint8, Frames::MaxByteCount> bytes{};
    const auto data = std::span(bytes).first(size_t(count));
    const auto parse = [data](const QByteArray& reply) { return judgeRead(reply, Frames::parseReadBytes(reply, data)); };
    if (!run(Frames::readBytesRegister(address, count), Frames::readBytesReplyLength(count), ReadControlText, parse))
        return false;
    std::copy(data.begin(), data.end(), ByteScratch.begin());
    return true;
}

bool BoardCommands::WriteBytesRegister(int address, int count)
{
    if (refuseCount(count))
        return false;
    // Sends the first count bytes of ByteScratch, whatever the last read or the caller left there.
    return acknowledged(Frames::writeBytesRegister(address, std::span<const quint8>(ByteScratch).first(size_t(count))),
                        WriteBytesText);
}

bool BoardCommands::WriteBytesRegister(int address, std::span<const int> values)
{
    if (refuseCount(int(values.size())))
        return false;
    return acknowledged(Frames::writeBytesRegister(address, values), WriteBytesText);
}

bool BoardCommands::WriteStrobeCommand(int code)
{
    return acknowledged(Frames::writeStrobeCommand(code), ResetRadioText);
}

bool BoardCommands::ResetRadio()
{
    return acknowledged(Frames::resetRadio(), ResetRadioText);
}

bool BoardCommands::TestDevice()
{
    return acknowledged(Frames::testDevice(), QString());
}

bool BoardCommands::SendDeviceID(int id)
{
    // Compared with the literal ACK, not with ExpectedEcho.
    return acknowledged(Frames::sendDeviceID(id), DeviceIdText, Frames::Ack);
}

bool BoardCommands::ProgramOTP(int value)
{
    return acknowledged(Frames::programOTP(value), OtpText);
}

} // namespace Tavrik::Link
