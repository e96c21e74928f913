// The lines of the calibration log and the three calibration channels.
#include "rf/CalibrationLog.h"
#include "rf/InitRf.h"

#include <gtest/gtest.h>

using Tavrik::Rf::CalibrationLog;
using Tavrik::Rf::InitRf;

namespace {

constexpr std::nullopt_t none = std::nullopt;

} // namespace

TEST(CalibrationLog, LinesTakeTheirBitsAndShowAQuestionMarkForAFailedRead)
{
    const struct
    {
        QString line;
        const char* expected;
    } cases[] = {
        // 0x23: FBCF is bit 4, FB bits 3..0; 0x24: FCD bits 4..0; the bits above are not shown.
        {CalibrationLog::filterBankLine(0xF9, 0xF2), "FBCF=1, FB=9, FCD=18"},
        {CalibrationLog::filterBankLine(0x00, none), "FBCF=0, FB=0, FCD=?"},
        // Two blanks before VCCF in the first group's line only.
        {CalibrationLog::vcoCurrentLine(25, 0x1C, true), "CH=25,  VCCF=1, VCB=12"},
        {CalibrationLog::vcoCurrentLine(255, 0x0B, false), "CH=255, VCCF=0, VCB=11"},
        {CalibrationLog::vcoCurrentLine(75, none, false), "CH=75, VCCF=?, VCB=?"},
        {CalibrationLog::vcoBandLine(125, 0x38, 255, 0), "CH=125, VBCF=1, VB=8, ADAG=255, DEVA=0"},
        {CalibrationLog::vcoBandLine(25, 0x03, none, 57), "CH=25, VBCF=0, VB=3, ADAG=?, DEVA=57"},
        {CalibrationLog::rssiLine(140, none), "RHC=140, RLC=?"},
        // RCOR: page 8 bits 3..0; RCOC: page 8 bits 7..4 and page 9 bits 1..0 above them;
        // NUMLH: page 10 and page 9 bits 7..4 above it.
        {CalibrationLog::rcOscillatorLine(0x96, 0xB3, 0xEB), "RCOR=6, RCOC=57, NUMLH=3051"},
        {CalibrationLog::rcOscillatorLine(0x96, none, 0xEB), "RCOR=6, RCOC=?, NUMLH=?"},
        {CalibrationLog::rcOscillatorLine(none, 0xB3, 0xEB), "RCOR=?, RCOC=?, NUMLH=3051"},
        {CalibrationLog::rcOscillatorLine(0x96, 0xB3, none), "RCOR=6, RCOC=57, NUMLH=?"},
        {CalibrationLog::adcLine(182, 74), "ADH=182, ADL=74"},
        {CalibrationLog::adcLine(none, none), "ADH=?, ADL=?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.line, QLatin1String(c.expected));
}

TEST(InitRfChannels, GroupsOfTheBoundsTruncateTowardZero)
{
    const struct
    {
        int low;
        int high;
        std::array<int, 3> channels;
    } cases[] = {
        {50, 100, {25, 75, 125}},
        // Above 255 here; the channel field holds it to 255 when the sequence sets it.
        {50, 200, {25, 125, 275}},
        {51, 100, {25, 75, 124}},
        {255, 10, {127, 132, -112}},
        {0, 0, {0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InitRf::calibrationChannels(c.low, c.high), c.channels) << c.low << "/" << c.high;
}
