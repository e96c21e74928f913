#pragma once
// The read-back log of a one-byte register: header, byte in base 2 and its read-back bit fields.
#include "app/Variant.h"

#include <QStringList>

#include <span>

namespace Tavrik::Registers {

// One read-back bit field: its label (ending in "=") and its bits high..low in the read byte.
struct ReadBackField
{
    int address;
    const char* label;
    int high;
    int low;

    int width() const { return high - low + 1; }
    int valueIn(int byte) const { return (byte >> low) & ((1 << width()) - 1); }
};

// The fields of a register in print order (empty for a register that is not decoded).
std::span<const ReadBackField> readBackFields(int address, App::Board board);

// The log lines of a read: " > Read Address(A) ...", an empty line, the byte line ("0110,0000")
// and one line per field ("RRC[1:0]=2 [10]"). Only the low 8 bits of the reply are shown: every
// decoded register is one byte wide.
QStringList readBackLines(int address, int value, App::Board board);

} // namespace Tavrik::Registers
