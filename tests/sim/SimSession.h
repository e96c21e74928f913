#pragma once
// One private virtual board plus a client on its pty, with register-level helpers for tests.
#include "PtyClient.h"
#include "support/SimProcess.h"

#include <QStringList>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace Tavrik::Testing {

using Bytes = std::vector<std::uint8_t>;

// "$", ACK, CR and "$", NAK, CR.
std::string ack();
std::string nak();
// Upper-case hex digits of value, zero-padded to `digits`.
std::string hex(unsigned value, int digits);
// Frames as the tool builds them.
std::string writeRegisterFrame(int address, int value);
std::string readRegisterFrame(int address);
std::string writeBytesFrame(int address, const Bytes& bytes);
std::string readBytesFrame(int address, int count);
std::string strobeFrame(int code);

class SimSession
{
public:
    explicit SimSession(const QStringList& options = {});

    // The board started and the client opened its pty.
    bool ready() const;
    SimProcess& sim() { return *m_sim; }
    PtyClient& port() { return *m_port; }

    std::string exchange(std::string_view frame, std::size_t replyLength);

    // Each helper expects the proper reply and records a test failure otherwise.
    void writeRegister(int address, int value);
    int readRegister(int address);
    void writeBytes(int address, const Bytes& bytes);
    Bytes readBytes(int address, int count);
    void strobe(int code);
    void resetRadio();
    // Puts the page in the high nibble of 0x35, keeping the low nibble given.
    void selectPage(int page, int lowNibble = 0);
    void writePage(int address, int page, int value);
    int readPage(int address, int page);

private:
    void expectAck(std::string_view frame);

    std::unique_ptr<SimProcess> m_sim;
    std::unique_ptr<PtyClient> m_port;
};

} // namespace Tavrik::Testing
