/*
 * Derives every frequency plan output from the inputs independently; a division by zero or a
 * result that is not finite leaves only that output empty, and outputs built on it stay empty too.
 */
#include "rf/FrequencyPlanMath.h"

#include "fields/NumberText.h"

#include <cmath>

namespace Tavrik::Rf {

namespace {

std::optional<double> finite(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> divide(double dividend, double divisor)
{
    // A zero comparison frequency empties R, IP, FP and their bytes rather than producing an
    // infinity.
    if (divisor == 0)
        return std::nullopt;
    return finite(dividend / divisor);
}

} // namespace

FrequencyOutputs computeFrequencyPlan(const FrequencyInputs& in)
{
    FrequencyOutputs out;
    const double f = in.comparison;

    out.r = divide(in.crystal, f);
    if (out.r) {
        // Only R - 1 from 0 to 3 gives RRC: X = 64, F = 16 gives R = 4 and RRC 3, while R = 5
        // gives none.
        const double rrc = Fields::roundHalfEven(*out.r - 1);
        if (rrc >= 0 && rrc <= 3)
            out.rrc = int(rrc);
    }
    out.comparison = finite(f);
    out.channelResolution = in.channelResolution + 1;

    // Q = B / F / 4 = IP + FP / 65536 up to the truncation.
    if (const std::optional<double> perComparison = divide(in.base, f)) {
        // B = 2400, F = 16: q = 37.5, IP = 37, FP = 32768, so BIP = 37 and BFP high = 128.
        const double q = *perComparison / 4;
        out.ip = std::trunc(q);
        out.fp = finite(std::trunc((q - *out.ip) * 65536));
    }
    if (out.ip) {
        out.ip8 = std::trunc(*out.ip / 256);
        out.bip = std::fmod(*out.ip, 256);
    }
    if (out.fp) {
        out.bfpHigh = std::trunc(*out.fp / 256);
        out.bfpLow = std::fmod(*out.fp, 256);
    }

    out.step = finite(f * (in.channelStep * 4 / 65536));
    if (out.step)
        out.rf = finite(in.base + *out.step * in.channel);

    if (in.deviation) {
        // 2 to the power FDP + 1, so FDP 0 doubles the deviation.
        const double power = std::ldexp(1.0, in.deviationPower + 1);
        out.deviationKHz = finite(4 * (f * 1000 * 127 * (*in.deviation + 1) * power) / std::ldexp(1.0, 25));
    }
    return out;
}

} // namespace Tavrik::Rf
