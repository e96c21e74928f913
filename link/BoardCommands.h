#pragma once
// Every command the board understands, each one exchange over the serial link; true on success,
// and the last exchange's result tells the failures apart.
#include "link/SerialLink.h"

#include <array>
#include <span>

namespace Tavrik::Link {

class BoardCommands
{
public:
    explicit BoardCommands(SerialLink& link) : m_link(link) {}

    bool WriteControlRegister(int address, int value);
    bool ReadControlRegister(int address);
    bool ReadBytesRegister(int address, int count);
    bool WriteBytesRegister(int address, int count);
    // The burst form: sends the low bytes of values instead of ByteScratch.
    bool WriteBytesRegister(int address, std::span<const int> values);
    bool WriteStrobeCommand(int code);
    bool ResetRadio();
    bool TestDevice();
    bool SendDeviceID(int id);
    bool ProgramOTP(int value);

    SerialLink& link() { return m_link; }
    // What the last command came to. A count the board cannot take sends nothing and reads
    // Malformed with no bytes.
    const ExchangeResult& lastResult() const { return m_last; }

    // Value of the last successful ReadControlRegister; kept when a read fails.
    qint32 LastReadValue = 0;
    // Data of the multi-byte transfers; kept when a read fails.
    std::array<quint8, 65> ByteScratch{};

private:
    bool acknowledged(const QByteArray& frame, const QString& progressText);
    bool acknowledged(const QByteArray& frame, const QString& progressText, char echo);
    bool run(const QByteArray& frame, int awaited, const QString& progressText, const SerialLink::ReplyJudge& judge);
    bool refuseCount(int count);

    SerialLink& m_link;
    ExchangeResult m_last;
};

} // namespace Tavrik::Link
