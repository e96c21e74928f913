#pragma once
// The lines of the calibration log Text_Cal, made from the register bytes Init RF read back. A read
// that got no valid reply has no byte: every value taken from it shows as Missing.
#include <QString>

#include <optional>

namespace Tavrik::Rf {

class CalibrationLog
{
public:
    // The low byte of a register read, or nothing when the read got no valid reply.
    using Read = std::optional<int>;

    // Shown in place of a value whose read failed.
    static inline const QString Missing = QStringLiteral("?");

    // "FBCF=1, FB=9, FCD=17" from 0x23 and 0x24.
    static QString filterBankLine(Read if1, Read if2);
    // "CH=25,  VCCF=0, VCB=7" from 0x25; the first group's line has two blanks before VCCF.
    static QString vcoCurrentLine(int channel, Read vcoCurrent, bool firstGroup);
    // "CH=25, VBCF=0, VB=3, ADAG=128, DEVA=64" from 0x26, 0x27 and 0x28.
    static QString vcoBandLine(int channel, Read vcoBand, Read dag, Read deviation);
    // "RHC=.., RLC=.." from 0x1B and 0x1C.
    static QString rssiLine(Read high, Read low);
    // "RCOR=.., RCOC=.., NUMLH=.." from DASP pages 8, 9 and 10.
    static QString rcOscillatorLine(Read page8, Read page9, Read page10);
    // "ADH=.., ADL=.." from DASP pages 0 and 1.
    static QString adcLine(Read page0, Read page1);
};

} // namespace Tavrik::Rf
