#pragma once
// The 72-line register configuration (.cfg) as data: its text and the strict reading of it.
#include "registers/RegisterImage.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace Tavrik::Files {

inline constexpr int ConfigLineCount = 72;

// Everything a configuration file holds. Text fields are kept by control element (idCode[7] is
// Text_IDcode(7)); the file's own item orders belong to writeConfig and parseConfig.
struct ConfigData
{
    // Text_CrystalFreq, Text_CompFreq, Text_RFBaseFreq.
    std::array<QString, 3> frequencies;
    std::array<QString, 8> idCode;
    // The 64 register values and the four page banks.
    Registers::RegisterImage image;
    std::array<QString, 16> keyData;
    std::array<QString, 4> fcb;
    std::array<QString, 16> addressId;

    bool operator==(const ConfigData&) const = default;
};

// Why a file was refused: the first bad line (1-based) and what is wrong with it.
struct ConfigError
{
    int line = 0;
    QString reason;
};

struct ConfigParse
{
    std::optional<ConfigData> data;
    ConfigError error; // meaningful when data is empty
};

// The file's bytes: 72 lines, each ended by CR LF, numbers in decimal, texts as they stand (8-bit).
QByteArray writeConfig(const ConfigData& data);

// Reads a file written by either program. Line ends may be CR LF, LF or CR; empty lines after line
// 72 are allowed. Refuses a missing line, a line with more or fewer items than its row, a frequency
// that does not start with a finite number, a number item that is not a plain decimal number and a
// number outside its register's range (0 to 255; 0 to 4095 for register 0x03) or its bank's (0 to
// 255; 0 to 65535 for the DSSS9 numbers).
ConfigParse parseConfig(const QByteArray& bytes);

} // namespace Tavrik::Files
