#pragma once

#include <cstdint>
#include <functional>

namespace engine
{
// The one seam for wall-clock time: the C library's time() unless a test (or
// the host) installs a clock. Seconds since the Unix epoch.
std::int64_t wallClock();

// An empty function restores the system clock.
void setWallClock(std::function<std::int64_t()> clock);
} // namespace engine
