#include "link/BoardCommands.h"

#include "link/Frames.h"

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

bool BoardCommands::acknowledged(const QByteArray& frame, const QString& progressText)
{
    return m_link.exchange(frame, SerialLink::DefaultAwaited, SerialLink::DefaultTimeoutMs, progressText)
           && Frames::isAcknowledged(m_link.RxBuffer, m_link.ExpectedEcho);
}

bool BoardCommands::WriteControlRegister(int address, int value)
{
    return acknowledged(Frames::writeControlRegister(address, value), WriteControlText);
}

bool BoardCommands::ReadControlRegister(int address)
{
    if (!m_link.exchange(Frames::readControlRegister(address), Frames::ReadControlReplyLength,
                         SerialLink::DefaultTimeoutMs, ReadControlText))
        return false;
    return Frames::parseReadControl(m_link.RxBuffer, LastReadValue);
}

bool BoardCommands::ReadBytesRegister(int address, int count)
{
    if (!validCount(count))
        return false;
    if (!m_link.exchange(Frames::readBytesRegister(address, count), Frames::readBytesReplyLength(count),
                         SerialLink::DefaultTimeoutMs, ReadControlText))
        return false;
    return Frames::parseReadBytes(m_link.RxBuffer, std::span(ByteScratch).first(size_t(count)));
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
    return m_link.exchange(Frames::sendDeviceID(id), SerialLink::DefaultAwaited, SerialLink::DefaultTimeoutMs,
                           DeviceIdText)
           && Frames::isAcknowledged(m_link.RxBuffer, Frames::Ack);
}

bool BoardCommands::ProgramOTP(int value)
{
    return acknowledged(Frames::programOTP(value), OtpText);
}

} // namespace Tavrik::Link
