#include "LineClock.h"

#include <cerrno>
#include <poll.h>
#include <time.h>

namespace Tavrik::Sim {

namespace {

constexpr Nanos kSecond = 1'000'000'000;
constexpr Nanos kSpinTime = 100'000;       // the last part of a wait is spun, not slept
constexpr Nanos kWatchedWait = 2'000'000;  // waits longer than this also watch for a stop

timespec toTimespec(Nanos ns)
{
    return timespec{static_cast<time_t>(ns / kSecond), static_cast<long>(ns % kSecond)};
}

} // namespace

Nanos LineClock::now()
{
    timespec ts = {};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<Nanos>(ts.tv_sec) * kSecond + ts.tv_nsec;
}

bool LineClock::waitUntil(Nanos deadline, int stopFd)
{
    for (;;) {
        const Nanos left = deadline - now();
        if (left <= 0)
            return true;
        if (left > kWatchedWait + kSpinTime) {
            const timespec timeout = toTimespec(left - kWatchedWait);
            pollfd stop = {stopFd, POLLIN, 0};
            if (::ppoll(&stop, 1, &timeout, nullptr) > 0)
                return false;
            continue;
        }
        if (left > kSpinTime) {
            const timespec wake = toTimespec(deadline - kSpinTime);
            ::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &wake, nullptr);
            continue; // woken early or by a signal: measure again
        }
        while (now() < deadline) {
        }
        return true;
    }
}

} // namespace Tavrik::Sim
