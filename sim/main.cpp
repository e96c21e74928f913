// zq740-sim: a virtual ZQ740 evaluation board on a pseudo-terminal.
#include "BoardServer.h"
#include "DeviceLink.h"
#include "Options.h"
#include "PseudoTerminal.h"
#include "StopSignals.h"
#include "TraceLog.h"

#include <cstdio>
#include <string>
#include <sys/prctl.h>

using namespace Tavrik::Sim;

namespace {

// Prefixes the program name, prints to stderr and hands the status back so main can return
// failure(...) directly. Option errors use 2, everything else the default 1.
int failure(const std::string& message, int status = 1)
{
    std::fprintf(stderr, "zq740-sim: %s\n", message.c_str());
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    const ParsedOptions parsed = parseOptions(argc, argv);
    // A bad command line exits before any signal handler, pty or file is set up.
    if (!parsed.error.empty())
        return failure(parsed.error + " (see --help)", 2);
    const Options& options = parsed.options;
    if (options.help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }

    std::string error;
    StopSignals signals;
    // Handlers go in first, so the stop pipe exists before the server is given its descriptor.
    if (!signals.install(error))
        return failure(error);
    PseudoTerminal terminal;
    if (!terminal.open(error))
        return failure(error);
    TraceLog trace;
    // The trace is opened only when --trace is given; otherwise the server receives a null log.
    if (!options.tracePath.empty() && !trace.open(options.tracePath, error))
        return failure(error);
    DeviceLink link;
    // The link exists only with --link. Both exits after this point remove it.
    if (!options.linkPath.empty() && !link.create(options.linkPath, terminal.slavePath(), error))
        return failure(error);
    if (options.lineRate)
        ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL); // wake-ups as exact as the kernel allows

    // On the air before the terminal's path tells that the board is there.
    BoardServer server(options, terminal, trace.isOpen() ? &trace : nullptr, signals.fd());
    if (!server.joinAir(error)) {
        link.remove();
        return failure(error);
    }

    // The slave path is printed only after joining the air succeeded, and flushed at once so a
    // reader on a pipe sees it without waiting for exit.
    std::printf("%s\n", terminal.slavePath().c_str());
    std::fflush(stdout);
    const int status = server.run();
    link.remove();
    // Closing both ends after run makes any tool still holding the port see the board hang up.
    terminal.close();
    return status;
}
