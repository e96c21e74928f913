#pragma once
// Turns SIGTERM and SIGINT into a readable pipe end, so waits and the main loop can stop cleanly.
#include <string>

namespace Tavrik::Sim {

class StopSignals
{
public:
    StopSignals() = default;
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Installs the handlers (and ignores SIGPIPE); false with an error text on failure.
    bool install(std::string& error);
    // Becomes readable once a stop signal arrived.
    int fd() const { return m_readFd; }

private:
    int m_readFd = -1;
    int m_writeFd = -1;
};

} // namespace Tavrik::Sim
