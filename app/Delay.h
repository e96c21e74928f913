#pragma once
// The fixed waits of the radio sequences: a wait on the monotonic clock that lets no event run and
// leaves the CPU to others while it waits.

namespace Tavrik::App {

// Returns after at least `seconds`. Sleeps for most of the interval and spins, yielding, only over
// the last fraction of a millisecond, so that it ends close to the time without burning a core.
void DelaySeconds(double seconds);

} // namespace Tavrik::App
