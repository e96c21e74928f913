/*
 * Builds the log lines for a one-byte register read. A constant table of labelled bit fields, kept
 * in address order, is binary-searched for the register's fields. Each field's bits are cut from
 * the low byte and printed in decimal and in base 2. On the G1 board the FCR register uses its own
 * field list instead of the shared entries.
 */
#include "registers/ReadBackDecoding.h"

#include "link/HexText.h"
#include "registers/RegisterAddresses.h"

#include <algorithm>
#include <iterator>

namespace Tavrik::Registers {

namespace {

// Ordered by address, then print order. Bits that no field names appear in the byte line only.
constexpr ReadBackField Fields[] = {
    {0x00, "TRER=", 0, 0},
    {0x00, "TRSR=", 1, 1},
    {0x00, "PLLER=", 2, 2},
    {0x00, "XER=", 3, 3},
    {0x00, "CER=", 4, 4},
    {0x00, "CRCF=", 5, 5},
    {0x00, "FECF=", 6, 6},
    {0x00, "HECF=", 7, 7},
    {0x01, "ADCM=", 0, 0},
    {0x01, "FMS=", 1, 1},
    {0x01, "FMT=", 2, 2},
    {0x01, "CD=", 4, 4},
    {0x01, "AIF=", 5, 5},
    {0x01, "ARSSI=", 6, 6},
    {0x01, "DDPC=", 7, 7},
    {0x02, "RSSC=", 0, 0},
    {0x02, "FBC=", 1, 1},
    {0x02, "VDC=", 2, 2},
    {0x02, "VBC=", 3, 3},
    {0x02, "VCC=", 4, 4},
    {0x02, "RCC=", 5, 5},
    {0x04, "FIFOTP[7:0]=", 7, 0},
    {0x07, "RCOC[7:0]=", 7, 0},
    {0x09, "RCBNK[3:0]=", 3, 0},
    {0x0D, "GRC[3:0]=", 5, 2},
    {0x0D, "IFS[1:0]=", 7, 6},
    {0x0E, "CHN=", 7, 0},
    {0x0F, "BIP=", 0, 0},
    {0x0F, "CHR[3:0]=", 4, 1},
    {0x0F, "RRC[1:0]=", 6, 5},
    {0x10, "IP[7:0]=", 7, 0},
    {0x11, "AC[14:8]=", 6, 0},
    {0x11, "FSYN-FP[15]=", 7, 7},
    {0x12, "AC[7:0]=", 7, 0},
    {0x13, "CHGL[7:0]=", 7, 0},
    {0x14, "CHGH[7:0]=", 7, 0},
    {0x1A, "LGC[2:0]=", 2, 0},
    {0x1A, "MGC[1:0]=", 4, 3},
    {0x1A, "IGC[1:0]=", 6, 5},
    {0x1B, "RHC[7:0]=", 7, 0},
    {0x1C, "RLC[7:0]=", 7, 0},
    {0x1E, "ADC[7:0]=", 7, 0},
    {0x1F, "SNF[7:0]=", 7, 0},
    {0x20, "SNF[15:8]=", 7, 0},
    {0x21, "MTCRCF[7:0]=", 7, 0},
    {0x22, "MTCRCF[15:8]=", 7, 0},
    {0x23, "FB[3:0]=", 3, 0},
    {0x23, "FBCF=", 4, 4},
    {0x24, "FCD=", 4, 0},
    {0x25, "VCB[3:0]=", 3, 0},
    {0x25, "VCCF=", 4, 4},
    {0x26, "VB[3:0]=", 3, 0},
    {0x26, "VBCF=", 4, 4},
    {0x27, "ADAG[7:0]=", 7, 0},
    {0x28, "DEVA[7:0]=", 7, 0},
    {0x29, "ADEV[7:0]=", 7, 0},
    {0x2C, "BD_E=", 0, 0},
    {0x2C, "BVT[2:0]=", 3, 1},
    {0x2C, "BDF=", 4, 4},
    {0x2C, "RGV[1:0]=", 6, 5},
    {0x2E, "DC=", 7, 0},
    {0x3A, "EAR=", 0, 0},
    {0x3A, "EAK=", 1, 1},
    {0x3A, "RCR[3:0]=", 5, 2},
    {0x3A, "VPOAK=", 6, 6},
    {0x3A, "ARTEF=", 7, 7},
    {0x3C, "TXSN[2:0]=", 2, 0},
    {0x3C, "EARTS[2:0]=", 5, 3},
};
// Only the address order is checked; lower_bound in readBackFields relies on it, while the print
// order within one address is simply the order of the table.
static_assert(std::is_sorted(std::begin(Fields), std::end(Fields),
                             [](const ReadBackField& a, const ReadBackField& b) { return a.address < b.address; }));

// The G1 chip names the two low bits of 0x3A after its auto-resend and auto-ACK selects.
constexpr ReadBackField G1FcrFields[] = {
    {0x3A, "EARTS=", 0, 0},
    {0x3A, "EACKS=", 1, 1},
    {0x3A, "RCR[3:0]=", 5, 2},
    {0x3A, "VPOAK=", 6, 6},
    {0x3A, "ARTEF=", 7, 7},
};

} // namespace

std::span<const ReadBackField> readBackFields(int address, App::Board board)
{
    // Checked before the search, so on G1 the shared 0x3A entries are never returned.
    if (address == FcrRegister && board == App::Board::G1)
        return G1FcrFields;
    const auto byAddress = [](const ReadBackField& field, int a) { return field.address < a; };
    // lower_bound finds the first entry whose address is not below the one asked for, and the loop
    // extends the range over all entries of that address; an address with no entries yields first
    // == last, an empty span.
    const auto first = std::lower_bound(std::begin(Fields), std::end(Fields), address, byAddress);
    auto last = first;
    while (last != std::end(Fields) && last->address == address)
        ++last;
    return {first, last};
}

QStringList readBackLines(int address, int value, App::Board board)
{
    // Bits above the low byte are dropped, so a reply of 0x1A5 prints its byte line as 1010,0101.
    const int byte = value & 0xFF;
    const QString bits = Link::binaryText(byte, 8);
    QStringList lines{
        QStringLiteral(" > Read Address(") + QString::number(address) + QStringLiteral(") ..."),
        QString(),
        bits.left(4) + QLatin1Char(',') + bits.mid(4),
    };
    for (const ReadBackField& field : readBackFields(address, board)) {
        // Example: RRC[1:0] (high 6, low 5) on byte 0x40 has width 2 and gives (0x40 >> 5) & 3 =
        // 2, printed as RRC[1:0]=2 [10].
        const int fieldValue = field.valueIn(byte);
        lines << QString::fromLatin1(field.label) + QString::number(fieldValue) + QStringLiteral(" [")
                     + Link::binaryText(fieldValue, field.width()) + QLatin1Char(']');
    }
    return lines;
}

} // namespace Tavrik::Registers
