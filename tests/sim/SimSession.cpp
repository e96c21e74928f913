/*
 * Helpers that build the ASCII frames the tests send, plus SimSession, which pairs one virtual
 * board with a pty client. Each frame is '$', a command, fixed-width upper-case hex fields and a
 * CR. SimSession owns a SimProcess and a PtyClient opened on the process's device path. Each
 * register helper is one exchange: it sends a frame and waits for a reply of known length. Bad
 * replies are recorded as non-fatal gtest failures, so a test carries on after them.
 */
#include "SimSession.h"

#include <gtest/gtest.h>

namespace Tavrik::Testing {

std::string ack()
{
    // 0x06 is the ASCII ACK byte, and NAK below is 0x15.
    return std::string{'$', 0x06, '\r'};
}

std::string nak()
{
    return std::string{'$', 0x15, '\r'};
}

std::string hex(unsigned value, int digits)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    // The shift walks from the highest nibble down. hex(0x5A, 4) gives "005A", and any bits above
    // 4 × digits are dropped, so hex(0xF123, 2) gives "23".
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        text += kDigits[(value >> shift) & 0x0F];
    return text;
}

std::string writeRegisterFrame(int address, int value)
{
    return "$WC" + hex(static_cast<unsigned>(address), 2) + hex(static_cast<unsigned>(value), 4) + "\r";
}

std::string readRegisterFrame(int address)
{
    return "$RC" + hex(static_cast<unsigned>(address), 2) + "\r";
}

std::string writeBytesFrame(int address, const Bytes& bytes)
{
    // The count is two hex digits, so 65 bytes gives "41".
    std::string frame = "$WB" + hex(static_cast<unsigned>(address), 2) + hex(static_cast<unsigned>(bytes.size()), 2);
    for (const std::uint8_t byte : bytes)
        frame += hex(byte, 2);
    return frame + "\r";
}

std::string readBytesFrame(int address, int count)
{
    return "$RB" + hex(static_cast<unsigned>(address), 2) + hex(static_cast<unsigned>(count), 2) + "\r";
}

std::string strobeFrame(int code)
{
    return "$WS" + hex(static_cast<unsigned>(code), 2) + "\r";
}

// m_port is built from m_sim's device path, which depends on m_sim being declared first.
SimSession::SimSession(const QStringList& options)
    : m_sim(std::make_unique<SimProcess>(options))
    , m_port(std::make_unique<PtyClient>(m_sim->devicePath().toStdString()))
{
}

bool SimSession::ready() const
{
    return m_sim->started() && m_port->isOpen();
}

std::string SimSession::exchange(std::string_view frame, std::size_t replyLength)
{
    return m_port->exchange(frame, replyLength);
}

void SimSession::expectAck(std::string_view frame)
{
    EXPECT_EQ(exchange(frame, 3), ack()) << "frame " << frame;
}

void SimSession::writeRegister(int address, int value)
{
    expectAck(writeRegisterFrame(address, value));
}

int SimSession::readRegister(int address)
{
    const std::string reply = exchange(readRegisterFrame(address), 6);
    // A reply of the wrong shape returns -1, so any value comparison in the caller fails as well.
    if (reply.size() != 6 || reply.front() != '$' || reply.back() != '\r') {
        ADD_FAILURE() << "bad reply to a read of register " << address;
        return -1;
    }
    // The value is the four hex digits after '$': "$005A\r" gives 0x5A.
    return std::stoi(reply.substr(1, 4), nullptr, 16);
}

void SimSession::writeBytes(int address, const Bytes& bytes)
{
    expectAck(writeBytesFrame(address, bytes));
}

Bytes SimSession::readBytes(int address, int count)
{
    // A block reply has two digits per byte, plus '$' and CR: 4 bytes gives 10.
    const std::string reply = exchange(readBytesFrame(address, count), static_cast<std::size_t>(2 * count + 2));
    if (reply.size() != static_cast<std::size_t>(2 * count + 2) || reply.front() != '$' || reply.back() != '\r') {
        ADD_FAILURE() << "bad reply to a block read of register " << address;
        return {};
    }
    Bytes bytes;
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(reply.substr(1 + 2 * static_cast<std::size_t>(i), 2), nullptr, 16)));
    return bytes;
}

void SimSession::strobe(int code)
{
    expectAck(strobeFrame(code));
}

void SimSession::resetRadio()
{
    expectAck("$S0\r");
}

void SimSession::selectPage(int page, int lowNibble)
{
    // For example, page 9 with lowNibble 0 gives 0x90.
    writeRegister(0x35, (page << 4) | lowNibble);
}

void SimSession::writePage(int address, int page, int value)
{
    // The page stays selected after the write, so later reads of paged registers see this page.
    selectPage(page);
    writeRegister(address, value);
}

int SimSession::readPage(int address, int page)
{
    selectPage(page);
    return readRegister(address);
}

} // namespace Tavrik::Testing
