#pragma once
// Prints one measured figure as the machine-readable line bench/run.sh aggregates:
// "figure NAME VALUE UNIT target OP LIMIT pass|FAIL".
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace Tavrik::Bench {

// The byte time of `bytes` at 57600 baud, 10 bits a byte, in seconds.
inline double wireSeconds(long long bytes)
{
    return double(bytes) * 10.0 / 57600.0;
}

// The median of several runs (the upper of the two middle values for an even count), with the
// least and the greatest beside it.
struct Spread
{
    double median;
    double min;
    double max;
};

inline Spread spread(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

inline bool meetsTarget(double value, const char* op, double limit)
{
    if (std::strcmp(op, "<") == 0)
        return value < limit;
    if (std::strcmp(op, "<=") == 0)
        return value <= limit;
    if (std::strcmp(op, ">=") == 0)
        return value >= limit;
    return value > limit;
}

inline void printFigure(const char* name, double value, const char* unit, const char* op, double limit)
{
    std::printf("figure %s %.4f %s target %s %g %s\n", name, value, unit, op, limit,
                meetsTarget(value, op, limit) ? "pass" : "FAIL");
    std::fflush(stdout);
}

} // namespace Tavrik::Bench
