#include "app/Delay.h"

#include <chrono>

namespace Tavrik::App {

void DelaySeconds(double seconds)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto wait = std::chrono::duration<double>(seconds);
    while (Clock::now() - start < wait) {
    }
}

} // namespace Tavrik::App
