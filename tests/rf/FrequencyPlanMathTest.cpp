// The frequency plan's arithmetic, output by output.
#include "rf/FrequencyPlanMath.h"

#include <gtest/gtest.h>

using namespace Tavrik::Rf;

namespace {

// X = F = 16, B = 5725.001, CHN 65, DVO 1024, CHR 15, FD 64, FDP 5.
FrequencyInputs workedInputs()
{
    FrequencyInputs in;
    in.crystal = 16;
    in.comparison = 16;
    in.base = 5725.001;
    // CHR 15 gives a channel resolution output of 16 and a channel step of F / 16 = 1 MHz.
    in.channelResolution = 15;
    in.channelStep = 1024;
    in.channel = 65;
    in.deviation = 64;
    in.deviationPower = 5;
    return in;
}

} // namespace

// Trace: 5725.001 / (4 × 16) = 89.4531…, so IP is 89 and FP is 0.4531… × 65536 ≈ 29697. Then 29697
// = 116 × 256 + 1 gives the two byte fields, and IP 89 < 256 gives IP8 0. RF = 5725.001 + 65 × 1 =
// 5790.001.
TEST(FrequencyPlanMath, WorkedValues)
{
    const FrequencyOutputs out = computeFrequencyPlan(workedInputs());
    EXPECT_EQ(out.rrc, 0);
    EXPECT_EQ(out.r, 1.0);
    EXPECT_EQ(out.comparison, 16.0);
    EXPECT_EQ(out.channelResolution, 16);
    EXPECT_EQ(out.ip, 89.0);
    EXPECT_EQ(out.fp, 29697.0);
    EXPECT_EQ(out.ip8, 0.0);
    EXPECT_EQ(out.bip, 89.0);
    EXPECT_EQ(out.bfpHigh, 116.0);
    EXPECT_EQ(out.bfpLow, 1.0);
    EXPECT_EQ(out.step, 1.0);
    ASSERT_TRUE(out.rf);
    EXPECT_DOUBLE_EQ(*out.rf, 5790.001);
    EXPECT_EQ(out.deviationKHz, 1007.6904296875);

    // Crystal 12 and base 2400: 2400 / (4 × 12) = 50 exactly, so FP is 0.
    FrequencyInputs startUp;
    startUp.crystal = 12;
    startUp.comparison = 12;
    startUp.base = 2400;
    const FrequencyOutputs initial = computeFrequencyPlan(startUp);
    EXPECT_EQ(initial.ip, 50.0);
    EXPECT_EQ(initial.fp, 0.0);
    EXPECT_EQ(initial.rrc, 0);
}

// Channel 66 adds one more 1 MHz step to RF; IP and FP come from the base and F alone.
TEST(FrequencyPlanMath, ChannelMovesOnlyTheRfFrequency)
{
    FrequencyInputs in = workedInputs();
    in.channel = 66;
    const FrequencyOutputs out = computeFrequencyPlan(in);
    ASSERT_TRUE(out.rf);
    EXPECT_DOUBLE_EQ(*out.rf, 5791.001);
    EXPECT_EQ(out.ip, 89.0);
    EXPECT_EQ(out.fp, 29697.0);
}

// Each step down in FDP halves the deviation: 31.490325927734375 × 2^5 = 1007.6904296875.
TEST(FrequencyPlanMath, DeviationDoublesPerPowerStep)
{
    const struct
    {
        int fdp;
        double kHz;
    } cases[] = {{5, 1007.6904296875}, {4, 503.84521484375}, {3, 251.922607421875}, {0, 31.490325927734375}};
    for (const auto& c : cases) {
        FrequencyInputs in = workedInputs();
        in.deviationPower = c.fdp;
        EXPECT_EQ(computeFrequencyPlan(in).deviationKHz, c.kHz) << "FDP " << c.fdp;
    }
}

TEST(FrequencyPlanMath, RrcIsRMinusOneHalvesToEvenAndOnlyZeroToThree)
{
    const struct
    {
        double crystal;
        double comparison;
        std::optional<int> rrc;
    } cases[] = {
        {16, 16, 0},            // R 1
        {16, 8, 1},             // R 2
        {16, 4, 3},             // R 4
        {15, 10, 0},            // R 1.5: 0.5 goes to 0
        {25, 10, 2},            // R 2.5: 1.5 goes to 2
        {35, 10, 2},            // R 3.5: 2.5 goes to 2
        {8, 16, 0},             // R 0.5: -0.5 goes to 0
        {16, 2, std::nullopt},  // R 8: no such entry
        {-16, 16, std::nullopt} // R -1
    };
    for (const auto& c : cases) {
        FrequencyInputs in = workedInputs();
        in.crystal = c.crystal;
        in.comparison = c.comparison;
        const FrequencyOutputs out = computeFrequencyPlan(in);
        EXPECT_EQ(out.rrc, c.rrc) << c.crystal << "/" << c.comparison;
        EXPECT_EQ(out.r, c.crystal / c.comparison) << "R is shown even when the field refuses it";
    }
}

// With F = 0 every output that divides by F is empty. The step becomes 0, so RF is the bare base,
// and the deviation is 0. The channel resolution does not use F and stays 16.
TEST(FrequencyPlanMath, ZeroComparisonFailsOnlyWhatDividesByIt)
{
    FrequencyInputs in = workedInputs();
    in.comparison = 0;
    const FrequencyOutputs out = computeFrequencyPlan(in);
    for (const auto& failed : {out.r, out.ip, out.fp, out.ip8, out.bip, out.bfpHigh, out.bfpLow})
        EXPECT_FALSE(failed);
    EXPECT_FALSE(out.rrc);
    EXPECT_EQ(out.comparison, 0.0);
    EXPECT_EQ(out.channelResolution, 16);
    EXPECT_EQ(out.step, 0.0);
    EXPECT_EQ(out.rf, 5725.001);
    EXPECT_EQ(out.deviationKHz, 0.0);
}

TEST(FrequencyPlanMath, UnreadableDeviationOrOverflowFailsThatOutputAlone)
{
    FrequencyInputs noDeviation = workedInputs();
    noDeviation.deviation.reset();
    const FrequencyOutputs out = computeFrequencyPlan(noDeviation);
    EXPECT_FALSE(out.deviationKHz);
    EXPECT_EQ(out.fp, 29697.0);

    // 1e308 / (4 × 1e-300) overflows, failing IP and its byte fields. R = 16 / 1e-300 stays
    // finite, and RF stays finite because the step is tiny.
    FrequencyInputs huge = workedInputs();
    huge.base = 1e308;
    huge.comparison = 1e-300;
    const FrequencyOutputs overflow = computeFrequencyPlan(huge);
    EXPECT_FALSE(overflow.ip) << "B / F overflows";
    EXPECT_FALSE(overflow.bip);
    EXPECT_TRUE(overflow.r);
    EXPECT_TRUE(overflow.rf);
}

TEST(FrequencyPlanMath, LargeAndNegativeBaseSplitIntoTheFields)
{
    FrequencyInputs in = workedInputs();
    in.base = 4 * 16 * (600 + 0.5); // IP 600, FP 32768
    // Q = 600.5: IP 600 = 2 × 256 + 88, and FP 0.5 × 65536 = 32768 = 128 × 256 + 0.
    FrequencyOutputs out = computeFrequencyPlan(in);
    EXPECT_EQ(out.ip8, 2.0) << "does not fit the one-bit field; the field clamps it";
    EXPECT_EQ(out.bip, 88.0);
    EXPECT_EQ(out.bfpHigh, 128.0);
    EXPECT_EQ(out.bfpLow, 0.0);

    in.base = -4 * 16 * 1.5; // Q -1.5: truncation toward zero
    out = computeFrequencyPlan(in);
    // -96 / 64 = -1.5, so IP is -1, FP is -0.5 × 65536 = -32768 and its high byte is -128.
    EXPECT_EQ(out.ip, -1.0);
    EXPECT_EQ(out.fp, -32768.0);
    EXPECT_EQ(out.bfpHigh, -128.0);
}
