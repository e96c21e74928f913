#pragma once
// Command-line options of the virtual board and their parser.
#include <optional>
#include <string>

namespace Tavrik::Sim {

struct Options
{
    std::string linkPath;            // --link: symlink to the pty slave
    std::string tracePath;           // --trace: frame trace file
    std::string airName;             // --air: the simulated air shared with other boards
    bool lineRate = false;           // --line-rate: 57600 baud byte times in both directions
    long lateMs = 0;                 // --late: every reply delayed by this many milliseconds
    long adapterLatencyMs = 0;       // --adapter-latency: replies held until the next multiple of this
    bool nak = false;                // --nak: acknowledged commands are refused
    bool silent = false;             // --silent: nothing is ever answered
    bool garbage = false;            // --garbage: replies are garbled
    std::optional<long> hangupAfter; // --hangup-after: hang up after this many replies
    bool help = false;               // --help
};

struct ParsedOptions
{
    Options options;
    std::string error; // empty when the command line was valid
};

// Reads the program's arguments; unknown options and bad numbers give an error text.
ParsedOptions parseOptions(int argc, const char* const* argv);

// The text printed by --help.
std::string usageText();

} // namespace Tavrik::Sim
