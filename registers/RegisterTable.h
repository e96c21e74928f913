#pragma once
// The 64 registers as data: display name, map columns, read-back route and shadow, per program.
#include "app/Variant.h"
#include "registers/RegisterAddresses.h"

#include <QString>

#include <array>

namespace Tavrik::Registers {

inline constexpr int RegisterCount = 64;
// Registers 0x00..0x27 sit on the first map tab, 0x28..0x3F on the second.
inline constexpr int SecondListStart = 40;

// What a click in the Read column does with a register.
enum class ReadBackKind {
    None,     // the click is ignored
    Decoded,  // one-byte read, logged bit field by bit field
    ReadFEP,  // the multi-byte readers of the special memories
    ReadIDData,
    ReadKeyData,
    ReadFCB,
    ReadProductID,
};

struct RegisterAttributes
{
    const char* name;
    bool load;               // "Load" in the Load column, else "----"
    bool read;               // "Read" in the Read column, else "----"
    ReadBackKind readBack;
    bool shadow;             // Hex and the list value are ever set
};

inline const QString LoadText = QStringLiteral("Load");
inline const QString ReadText = QStringLiteral("Read");
inline const QString NoActionText = QStringLiteral("----");

// The table of one program; the G1 board renames five registers and drops 0x20..0x22 from the
// Load and Read columns.
const std::array<RegisterAttributes, RegisterCount>& registerTable(App::Board board);

inline bool isRegisterAddress(int address)
{
    return address >= 0 && address < RegisterCount;
}

// The hex shadow of a register value (RegisterHexText): upper case, at least two digits, four for
// the FIFO end pointer.
QString RegisterHexText(int address, qint64 value);

} // namespace Tavrik::Registers
