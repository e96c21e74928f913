#pragma once
// One board command decoded from a frame; strict: any malformed frame decodes to nothing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Tavrik::Sim {

enum class CommandKind {
    WriteRegister, // $WC aa vvvv
    ReadRegister,  // $RC aa
    ReadBytes,     // $RB aa cc
    WriteBytes,    // $WB aa cc data
    Strobe,        // $WS cc
    ResetRadio,    // $S0
    Probe,         // $T
    DeviceId,      // $D d
    ProgramOtp,    // $WP hh
};

constexpr std::size_t kMaxBlockCount = 65;
// "$WB" + address + count + 65 data bytes + CR.
constexpr std::size_t kMaxFrameLength = 3 + 2 + 2 + 2 * kMaxBlockCount + 1;
constexpr std::uint8_t kRegisterCount = 64;

struct Command
{
    CommandKind kind = CommandKind::Probe;
    std::uint8_t address = 0;        // register address (WC, RC, RB, WB)
    std::uint16_t value = 0;         // WC value, strobe code, device id or OTP value
    std::size_t count = 0;           // RB and WB byte count
    std::vector<std::uint8_t> data;  // WB data bytes
};

// Decodes a frame from "$" to CR inclusive. Command letters and hex digits are upper case;
// addresses lie in 00..3F; counts are at most 65 and WB carries exactly count data bytes.
std::optional<Command> parseCommand(std::string_view frame);

// Commands answered with "$", ACK, CR (all but the two reads).
bool isAcknowledged(CommandKind kind);

} // namespace Tavrik::Sim
