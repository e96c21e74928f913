/*
 * Formats calibration read-backs into log lines. Each field is cut from an optional register byte
 * through bits, so a failed read turns into Missing only in the values taken from it, while the
 * rest of the line still shows numbers.
 */
#include "rf/CalibrationLog.h"

namespace Tavrik::Rf {

namespace {

using Read = CalibrationLog::Read;

// Bits shift.. of a read, masked; Missing without a read.
QString bits(Read read, int shift, int mask)
{
    // E.g. read 0x19 with shift 4 and mask 0x01 gives "1"; with shift 0 and mask 0x0F it gives
    // "9".
    return read ? QString::number((*read >> shift) & mask) : CalibrationLog::Missing;
}

QString byte(Read read)
{
    return bits(read, 0, 0xFF);
}

QString channelPrefix(int channel)
{
    return QStringLiteral("CH=") + QString::number(channel);
}

} // namespace

QString CalibrationLog::filterBankLine(Read if1, Read if2)
{
    return QStringLiteral("FBCF=") + bits(if1, 4, 0x01) + QStringLiteral(", FB=") + bits(if1, 0, 0x0F) +
           QStringLiteral(", FCD=") + bits(if2, 0, 0x1F);
}

QString CalibrationLog::vcoCurrentLine(int channel, Read vcoCurrent, bool firstGroup)
{
    // The two branches differ only by one blank, which the first group's line carries.
    return channelPrefix(channel) + (firstGroup ? QStringLiteral(",  VCCF=") : QStringLiteral(", VCCF=")) +
           bits(vcoCurrent, 4, 0x01) + QStringLiteral(", VCB=") + bits(vcoCurrent, 0, 0x0F);
}

QString CalibrationLog::vcoBandLine(int channel, Read vcoBand, Read dag, Read deviation)
{
    return channelPrefix(channel) + QStringLiteral(", VBCF=") + bits(vcoBand, 4, 0x01) + QStringLiteral(", VB=") +
           bits(vcoBand, 0, 0x0F) + QStringLiteral(", ADAG=") + byte(dag) + QStringLiteral(", DEVA=") + byte(deviation);
}

QString CalibrationLog::rssiLine(Read high, Read low)
{
    return QStringLiteral("RHC=") + byte(high) + QStringLiteral(", RLC=") + byte(low);
}

QString CalibrationLog::rcOscillatorLine(Read page8, Read page9, Read page10)
{
    // RCOC joins the high nibble of page 8 and bits 1..0 of page 9; NUMLH page 10 and the high
    // nibble of page 9.
    const QString coarse = page8 && page9 ? QString::number(((*page8 & 0xF0) >> 4) + 16 * (*page9 & 0x03)) : Missing;
    // E.g. page9 0x32 with page10 0x10 gives 16 + 256*3 = 784; the value is Missing unless both
    // reads succeeded (RCOC likewise: page8 0x5A with page9 0x32 gives 5 + 16*2 = 37).
    const QString count = page9 && page10 ? QString::number((*page10 & 0xFF) + 256 * ((*page9 & 0xF0) >> 4)) : Missing;
    // RCOR comes from the low nibble of page 8 alone, so it still shows when page 9 failed.
    return QStringLiteral("RCOR=") + bits(page8, 0, 0x0F) + QStringLiteral(", RCOC=") + coarse +
           QStringLiteral(", NUMLH=") + count;
}

QString CalibrationLog::adcLine(Read page0, Read page1)
{
    // Both are whole bytes: page 0 is the high part and page 1 the low part.
    return QStringLiteral("ADH=") + byte(page0) + QStringLiteral(", ADL=") + byte(page1);
}

} // namespace Tavrik::Rf
