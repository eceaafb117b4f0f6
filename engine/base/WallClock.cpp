#include "engine/base/WallClock.h"

#include <ctime>
#include <mutex>
#include <utility>

namespace engine
{
namespace
{
struct ClockState
{
    std::mutex _mutex;
    std::function<std::int64_t()> _clock;
};

ClockState& clockState()
{
    static ClockState state;
    return state;
}
} // namespace

std::int64_t wallClock()
{
    ClockState& state = clockState();
    std::lock_guard lock(state._mutex);
    if (state._clock)
        return state._clock();
    return static_cast<std::int64_t>(std::time(nullptr));
}

void setWallClock(std::function<std::int64_t()> clock)
{
    ClockState& state = clockState();
    std::lock_guard lock(state._mutex);
    state._clock = std::move(clock);
}
} // namespace engine
