/*
 * Answers one command frame: answer parses it, lets the faults choose between refusal and execute,
 * then drops or inverts the reply, while execute applies the command to the chip model. Register
 * reads come back as hex digits between "$" and CR; every other command gets the acknowledgement.
 */
#include "Board.h"

namespace Tavrik::Sim {

namespace {

constexpr char kAck = 0x06;
constexpr char kNak = 0x15;
constexpr char kDigits[] = "0123456789ABCDEF";

void appendHex(std::string& text, unsigned value, int digits)
{
    // Emits the low `digits` nibbles, most significant first; 0x1A with 4 digits gives "001A".
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        text += kDigits[(value >> shift) & 0x0F];
}

} // namespace

Board::Board(Faults faults)
    : m_faults(faults)
{
}

std::string Board::acknowledgement()
{
    return std::string{'$', kAck, '\r'};
}

std::string Board::refusal()
{
    return std::string{'$', kNak, '\r'};
}

std::optional<std::string> Board::answer(std::string_view frame)
{
    const auto command = parseCommand(frame);
    if (!command)
        return std::nullopt; // a malformed frame is ignored, as by the real controller
    // With nak set, kinds that isAcknowledged reports are refused without running; other kinds
    // still run and answer as usual.
    std::string reply = m_faults.nak && isAcknowledged(command->kind) ? refusal() : execute(*command);
    // Silence is checked after execute, so the chip state still changes.
    if (m_faults.silent)
        return std::nullopt;
    if (m_faults.garbage) {
        // Bit-inverted bytes: what a wrong line setting looks like; "$" becomes 0xDB.
        for (char& c : reply)
            c = static_cast<char>(~static_cast<unsigned char>(c));
    }
    return reply;
}

std::string Board::execute(const Command& command)
{
    switch (command.kind) {
    case CommandKind::WriteRegister:
        m_chip.writeRegister(command.address, command.value);
        break;
    case CommandKind::ReadRegister: {
        std::string reply = "$";
        appendHex(reply, m_chip.readRegister(command.address), 4);
        return reply + '\r';
    }
    case CommandKind::ReadBytes: {
        std::string reply = "$";
        // Each requested byte becomes two hex digits, so a count of 3 gives a reply of 1 + 6 + 1
        // bytes.
        for (const std::uint8_t byte : m_chip.readBytes(command.address, command.count))
            appendHex(reply, byte, 2);
        return reply + '\r';
    }
    case CommandKind::WriteBytes:
        m_chip.writeBytes(command.address, command.data);
        break;
    case CommandKind::Strobe:
        m_chip.strobe(static_cast<std::uint8_t>(command.value));
        break;
    case CommandKind::ResetRadio:
        m_chip.reset();
        break;
    case CommandKind::Probe:
        break;
    case CommandKind::DeviceId:
        m_deviceId = command.value;
        break;
    case CommandKind::ProgramOtp:
        // The programming routine runs with the given mode; the chip's OTP is not modelled.
        ++m_otpPrograms;
        m_otpMode = command.value;
        break;
    }
    return acknowledgement();
}

} // namespace Tavrik::Sim
