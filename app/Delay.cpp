#include "app/Delay.h"

#include <chrono>
#include <thread>

namespace Tavrik::App {

namespace {

// A sleep may end this much late on a busy machine; the rest of the wait spins.
constexpr std::chrono::microseconds SpinMargin{300};

} // namespace

void DelaySeconds(double seconds)
{
    using Clock = std::chrono::steady_clock;
    if (!(seconds > 0))
        return;
    const auto end = Clock::now() + std::chrono::ceil<Clock::duration>(std::chrono::duration<double>(seconds));
    for (auto now = Clock::now(); now < end; now = Clock::now()) {
        const auto left = end - now;
        if (left > SpinMargin)
            std::this_thread::sleep_for(left - SpinMargin);
        else
            std::this_thread::yield();
    }
}

} // namespace Tavrik::App
