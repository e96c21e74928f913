/*
 * Turns command-line arguments into an Options value, one argument at a time. Flags set booleans,
 * and options that take a value get it either after "=" or from the next argument. The first
 * problem stops parsing and returns the result with its error text set, with the options filled in
 * so far; usageText describes the same options.
 */
#include "Options.h"

#include <charconv>
#include <string_view>

namespace Tavrik::Sim {

namespace {

// 3,600,000 ms is one hour.
constexpr long kMaxLateMs = 3'600'000;
constexpr long kMaxAdapterLatencyMs = 255; // the largest latency timer a USB adapter takes

// from_chars accepts a leading '-' but no '+' or spaces. Negatives are therefore caught by the
// range check, and text after the digits, as in "16ms", fails the ptr != end test.
std::optional<long> parseCount(std::string_view text, long maximum)
{
    long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < 0 || value > maximum)
        return std::nullopt;
    return value;
}

} // namespace

ParsedOptions parseOptions(int argc, const char* const* argv)
{
    ParsedOptions result;
    Options& options = result.options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::optional<std::string_view> inlineValue;
        // Only "--name=value" splits; "-h=x" stays whole and ends as an unknown option.
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        const auto takeValue = [&]() -> std::optional<std::string_view> {
            if (inlineValue)
                return inlineValue;
            // Without "=", the next argument is consumed whatever it looks like, so "--link
            // --silent" makes "--silent" the link path; i advances past it.
            if (i + 1 < argc)
                return std::string_view(argv[++i]);
            return std::nullopt;
        };
        // Returns a copy of result with the error set, so each caller can return it directly.
        const auto fail = [&](const std::string& text) {
            result.error = text;
            return result;
        };
        const bool takesValue = arg == "--link" || arg == "--trace" || arg == "--air" || arg == "--late" || arg == "--adapter-latency" ||
                                arg == "--hangup-after";
        // Any name given with "=" that takes no value fails here, even an unknown one: "--foo=1"
        // reports "takes no value" rather than "unknown option".
        if (inlineValue && !takesValue)
            return fail("option " + std::string(arg) + " takes no value");

        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--line-rate") {
            options.lineRate = true;
        } else if (arg == "--nak") {
            options.nak = true;
        } else if (arg == "--silent") {
            options.silent = true;
        } else if (arg == "--garbage") {
            options.garbage = true;
        } else if (takesValue) {
            const auto value = takeValue();
            // "--late=" yields an empty inline value and is refused like a missing one.
            if (!value || value->empty())
                return fail("option " + std::string(arg) + " needs a value");
            if (arg == "--link") {
                options.linkPath = *value;
            } else if (arg == "--trace") {
                options.tracePath = *value;
            } else if (arg == "--air") {
                options.airName = *value;
            } else if (arg == "--late") {
                const auto ms = parseCount(*value, kMaxLateMs);
                if (!ms)
                    return fail("--late needs a number of milliseconds from 0 to 3600000");
                options.lateMs = *ms;
            } else if (arg == "--adapter-latency") {
                const auto ms = parseCount(*value, kMaxAdapterLatencyMs);
                if (!ms)
                    return fail("--adapter-latency needs a number of milliseconds from 0 to 255");
                options.adapterLatencyMs = *ms;
            } else {
                // The only remaining option that takes a value is --hangup-after; its upper bound
                // of 1,000,000,000 fits a 32-bit long.
                const auto count = parseCount(*value, 1'000'000'000L);
                if (!count)
                    return fail("--hangup-after needs a frame count of 0 or more");
                options.hangupAfter = *count;
            }
        } else {
            return fail("unknown option " + std::string(argv[i]));
        }
    }
    return result;
}

// The option names here match those parseOptions accepts; -h is also accepted but not listed.
std::string usageText()
{
    return "Usage: zq740-sim [options]\n"
           "Virtual ZQ740 evaluation board on a pseudo-terminal. The first line printed is the\n"
           "terminal's device path; open it as the board's serial port.\n"
           "\n"
           "  --link PATH        also place a symlink PATH to the terminal (removed at exit)\n"
           "  --trace FILE       write each frame received (\"> \") and reply sent (\"< \") to FILE\n"
           "  --air NAME         share a simulated air with the other boards started with NAME: a TX\n"
           "                     strobe in FIFO mode sends the FIFO (up to the end pointer) to those\n"
           "                     receiving in FIFO mode on the same channel with the same ID\n"
           "  --line-rate        take the wire time of 57600 baud for every byte, both directions\n"
           "  --late MS          send every reply MS milliseconds late\n"
           "  --adapter-latency MS\n"
           "                     hold each reply until the next multiple of MS milliseconds, as the\n"
           "                     latency timer of a USB serial adapter does (16 is a common default,\n"
           "                     1 the low-latency setting; 0, the default, sends at once)\n"
           "  --nak              refuse acknowledged commands with \"$\", 0x15, CR (chip unchanged)\n"
           "  --silent           never answer (frames are still received and traced)\n"
           "  --garbage          answer with garbled bytes of the proper length\n"
           "  --hangup-after N   hang up the terminal and exit after answering N frames\n"
           "  --help             show this text\n";
}

} // namespace Tavrik::Sim
