#pragma once
// A busy wait on the monotonic clock that lets no event run while it waits.

namespace Tavrik::App {

void DelaySeconds(double seconds);

} // namespace Tavrik::App
