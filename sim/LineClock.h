#pragma once
// Monotonic time and precise waits for emulating the 57600 baud line of the board.
#include <cstddef>
#include <cstdint>

namespace Tavrik::Sim {

using Nanos = std::int64_t;

class LineClock
{
public:
    static constexpr Nanos kBaud = 57600;
    static constexpr Nanos kBitsPerByte = 10; // start bit, 8 data bits, stop bit

    // CLOCK_MONOTONIC in nanoseconds.
    static Nanos now();
    // Wire time of the given number of bytes, exact to the nanosecond (173611 ns per byte).
    static constexpr Nanos byteTime(std::size_t bytes)
    {
        return static_cast<Nanos>(bytes) * kBitsPerByte * 1'000'000'000 / kBaud;
    }
    // The first multiple of period at or after time: when a timer of that period next fires.
    static constexpr Nanos nextTick(Nanos time, Nanos period)
    {
        return period > 0 ? (time + period - 1) / period * period : time;
    }
    // Waits until the monotonic deadline: sleeps to an absolute time and spins the last
    // ~100 us. Long waits watch stopFd and return false as soon as it becomes readable.
    static bool waitUntil(Nanos deadline, int stopFd);
};

} // namespace Tavrik::Sim
