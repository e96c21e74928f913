#pragma once
// Prints one measured figure as the machine-readable line bench/run.sh aggregates:
// "figure NAME VALUE UNIT target OP LIMIT pass|FAIL".
#include <cstdio>
#include <cstring>

namespace Tavrik::Bench {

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
