/*
 * Decodes board command frames into Command values using hand-parsed upper-case hex. parseCommand
 * strips the "$" and CR, matches the command name, then hands the arguments to helpers that check
 * exact digit counts, the address range and the block count. Any failed check returns nullopt, so
 * a frame either decodes fully or not at all.
 */
#include "Command.h"

namespace Tavrik::Sim {

namespace {

// Only '0'-'9' and 'A'-'F' count; a lower-case letter gives -1 and so rejects the whole field.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads the whole string as one hex number, e.g. "3F" gives 3*16+15 = 63; an empty string or any
// bad digit gives nothing. Every caller passes at most four digits.
std::optional<unsigned> hexValue(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    unsigned value = 0;
    for (const char c : digits) {
        const int digit = hexDigit(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return value;
}

std::optional<std::uint8_t> registerAddress(std::string_view digits)
{
    const auto value = hexValue(digits);
    // Addresses stop at 0x3F: "40" parses to 64 and is refused.
    if (!value || *value >= kRegisterCount)
        return std::nullopt;
    return static_cast<std::uint8_t>(*value);
}

Command makeCommand(CommandKind kind)
{
    Command command;
    command.kind = kind;
    return command;
}

std::optional<Command> withValue(CommandKind kind, std::string_view digits, std::size_t length)
{
    // The digit count must match exactly, so "$WS5\r" with one digit fails even though "5" is
    // valid hex.
    const auto value = digits.size() == length ? hexValue(digits) : std::nullopt;
    if (!value)
        return std::nullopt;
    Command command = makeCommand(kind);
    command.value = static_cast<std::uint16_t>(*value);
    return command;
}

// aa cc [data]: the block commands.
std::optional<Command> blockCommand(CommandKind kind, std::string_view args)
{
    // Example: "$RB0504\r" gives args "0504", which is address 0x05, count 4 and no data.
    // "$WB0502A1B2\r" must carry exactly 2*2 = 4 data digits. Counts above 0x41 (65) are refused.
    if (args.size() < 4)
        return std::nullopt;
    const auto address = registerAddress(args.substr(0, 2));
    const auto count = hexValue(args.substr(2, 2));
    if (!address || !count || *count > kMaxBlockCount)
        return std::nullopt;
    const std::string_view digits = args.substr(4);
    const std::size_t expected = kind == CommandKind::WriteBytes ? 2 * *count : 0;
    if (digits.size() != expected)
        return std::nullopt;
    Command command = makeCommand(kind);
    command.address = *address;
    command.count = *count;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const auto byte = hexValue(digits.substr(i, 2));
        if (!byte)
            return std::nullopt;
        command.data.push_back(static_cast<std::uint8_t>(*byte));
    }
    return command;
}

} // namespace

std::optional<Command> parseCommand(std::string_view frame)
{
    // The shortest valid frame, "$T\r", has three characters.
    if (frame.size() < 3 || frame.front() != '$' || frame.back() != '\r')
        return std::nullopt;
    const std::string_view body = frame.substr(1, frame.size() - 2);
    if (body == "T")
        return makeCommand(CommandKind::Probe);
    if (body == "S0")
        return makeCommand(CommandKind::ResetRadio);
    // This is checked before the two-letter names, and $D takes exactly one digit, so "$D\r" and
    // "$D12\r" decode to nothing.
    if (body.starts_with('D'))
        return withValue(CommandKind::DeviceId, body.substr(1), 1);
    if (body.size() < 2)
        return std::nullopt;

    const std::string_view name = body.substr(0, 2);
    const std::string_view args = body.substr(2);
    if (name == "WS")
        return withValue(CommandKind::Strobe, args, 2);
    if (name == "WP")
        return withValue(CommandKind::ProgramOtp, args, 2);
    if (name == "RB")
        return blockCommand(CommandKind::ReadBytes, args);
    if (name == "WB")
        return blockCommand(CommandKind::WriteBytes, args);
    if (name == "RC" || name == "WC") {
        const bool write = name == "WC";
        // $RC carries only the two address digits, while $WC carries the address plus four value
        // digits: "$WC030ABC\r" gives address 0x03 and value 0xABC.
        if (args.size() != (write ? 6u : 2u))
            return std::nullopt;
        const auto address = registerAddress(args.substr(0, 2));
        // A read has no value field; 0 fills it so both kinds pass the same check below.
        const auto value = write ? hexValue(args.substr(2)) : std::optional<unsigned>(0);
        if (!address || !value)
            return std::nullopt;
        Command command = makeCommand(write ? CommandKind::WriteRegister : CommandKind::ReadRegister);
        command.address = *address;
        command.value = static_cast<std::uint16_t>(*value);
        return command;
    }
    return std::nullopt;
}

bool isAcknowledged(CommandKind kind)
{
    return kind != CommandKind::ReadRegister && kind != CommandKind::ReadBytes;
}

} // namespace Tavrik::Sim
