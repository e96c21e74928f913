#pragma once
// The annotated register list (.txt) as text: a header and one commented line per register.
#include "app/Variant.h"
#include "registers/RegisterImage.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace Tavrik::Files {

// What the list shows. Text fields by control element (idCode[7] is Text_IDcode(7)).
struct RegisterListInput
{
    // The register values and the code, DASP and ROMP banks (the DSSS9 numbers are not listed).
    Registers::RegisterImage image;
    std::array<QString, 8> idCode;
    QString channel; // Text_QC_CHN, the value shown for register 0x0E
    std::array<QString, 16> keyData;
    std::array<QString, 4> fcb;
};

// "0x" and two upper-case hex digits; larger values (register 0x03 up to 0xFFF) in full.
QString listValue(qint64 value);

// The file's bytes, every line ended by CR LF: 67 lines, or the three header lines on the older board.
QByteArray registerListText(const RegisterListInput& input, App::Board board);

} // namespace Tavrik::Files
