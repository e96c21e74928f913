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

bool validCount(int count)
{
    return count >= 0 && count <= Frames::MaxByteCount;
}

} // namespace

bool BoardCommands::acknowledged(const QByteArray& frame, const QString& progressText, char echo)
{
    const auto isAcknowledged = [echo](const QByteArray& reply) { return Frames::isAcknowledged(reply, echo); };
    return m_link.exchange(frame, SerialLink::DefaultAwaited, SerialLink::DefaultTimeoutMs, progressText,
                           isAcknowledged)
           == SerialLink::Outcome::Ok;
}

bool BoardCommands::acknowledged(const QByteArray& frame, const QString& progressText)
{
    return acknowledged(frame, progressText, m_link.ExpectedEcho);
}

bool BoardCommands::WriteControlRegister(int address, int value)
{
    return acknowledged(Frames::writeControlRegister(address, value), WriteControlText);
}

bool BoardCommands::ReadControlRegister(int address)
{
    qint32 value = 0;
    const auto parse = [&value](const QByteArray& reply) { return Frames::parseReadControl(reply, value); };
    if (m_link.exchange(Frames::readControlRegister(address), Frames::ReadControlReplyLength,
                        SerialLink::DefaultTimeoutMs, ReadControlText, parse)
        != SerialLink::Outcome::Ok)
        return false;
    LastReadValue = value;
    return true;
}

bool BoardCommands::ReadBytesRegister(int address, int count)
{
    if (!validCount(count))
        return false;
    std::array<quint8, Frames::MaxByteCount> bytes{};
    const auto data = std::span(bytes).first(size_t(count));
    const auto parse = [data](const QByteArray& reply) { return Frames::parseReadBytes(reply, data); };
    if (m_link.exchange(Frames::readBytesRegister(address, count), Frames::readBytesReplyLength(count),
                        SerialLink::DefaultTimeoutMs, ReadControlText, parse)
        != SerialLink::Outcome::Ok)
        return false;
    std::copy(data.begin(), data.end(), ByteScratch.begin());
    return true;
}

bool BoardCommands::WriteBytesRegister(int address, int count)
{
    if (!validCount(count))
        return false;
    return acknowledged(Frames::writeBytesRegister(address, std::span<const quint8>(ByteScratch).first(size_t(count))),
                        WriteBytesText);
}

bool BoardCommands::WriteBytesRegister(int address, std::span<const int> values)
{
    if (!validCount(int(values.size())))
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
