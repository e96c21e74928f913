#pragma once
// The frequency plan's arithmetic: from the three frequencies and the register fields to the
// PLL values and the shown results, each output on its own.
#include <optional>

namespace Tavrik::Rf {

// Frequencies in megahertz; list fields as their selected index.
struct FrequencyInputs
{
    double crystal = 0;              // X
    double comparison = 0;           // F
    double base = 0;                 // B
    int channelResolution = 0;       // CHR[3:0] of 0x0F
    double channelStep = 0;          // DVO[15:0] of ROMP pages 7 and 8
    double channel = 0;              // CHN of 0x0E
    std::optional<double> deviation; // FD of 0x16; nothing when its text is not a number
    int deviationPower = 0;          // FDP[2:0] of 0x15
};

// An output without a value could not be computed (division by zero, overflow, RRC outside
// 0 to 3); its control keeps what it shows.
struct FrequencyOutputs
{
    std::optional<int> rrc;           // R - 1, halves to even
    std::optional<double> r;          // X / F
    std::optional<double> comparison; // F
    int channelResolution = 0;        // CHR + 1
    std::optional<double> ip;
    std::optional<double> fp;
    std::optional<double> ip8;
    std::optional<double> bip;
    std::optional<double> bfpHigh;
    std::optional<double> bfpLow;
    std::optional<double> step; // MHz per channel
    std::optional<double> rf;   // MHz of the current channel
    std::optional<double> deviationKHz;
};

FrequencyOutputs computeFrequencyPlan(const FrequencyInputs& in);


} // namespace Tavrik::Rf
