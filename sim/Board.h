#pragma once
// The board's controller: runs each received frame's command on the chip and builds the reply,
// as a healthy board or with the configured faults (NAK, silence, garbage).
#include "ChipModel.h"
#include "Command.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tavrik::Sim {

struct Faults
{
    bool nak = false;     // acknowledged commands are refused and not carried out
    bool silent = false;  // commands are carried out, nothing is answered
    bool garbage = false; // the reply is garbled: same length, first byte not "$"
};

class Board
{
public:
    explicit Board(Faults faults = {});

    // The bytes sent back for one frame ("$" to CR); nothing for a malformed frame or when silent.
    std::optional<std::string> answer(std::string_view frame);

    ChipModel& chip() { return m_chip; }
    int deviceId() const { return m_deviceId; }
    int otpPrograms() const { return m_otpPrograms; }
    int otpMode() const { return m_otpMode; }

    static std::string acknowledgement(); // "$", ACK, CR
    static std::string refusal();         // "$", NAK, CR

private:
    std::string execute(const Command& command);

    ChipModel m_chip;
    Faults m_faults;
    int m_deviceId = 0;
    int m_otpPrograms = 0;
    int m_otpMode = 0;
};

} // namespace Tavrik::Sim
