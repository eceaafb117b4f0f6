/*
 * Computes the steps of a glide or an eased move from elapsed time. A start method resets the
 * clock, each step method advances it by dt, and isDone then tells whether the end is reached; the
 * caller must call stop itself.
 */
#include "engine/ui/ScrollMotion.h"

#include <algorithm>

namespace engine::ui
{
namespace
{
// Summed frame times may land just short of the duration; this spares an extra frame.
constexpr double END_TOLERANCE_SECONDS = 1e-6;

float easeOut(float t)
{
    return 1.0f - (1.0f - t) * (1.0f - t);
}

// Distance covered by a speed decaying linearly from 1 to 0 over `span`
// seconds, from the start to time t.
double decayedDistance(double t, double span)
{
    return t - t * t / (2.0 * span);
}
} // namespace

void ScrollMotion::startGlide(Vec2 velocity, float seconds)
{
    _kind = Kind::GLIDE;
    _elapsed = 0.0;
    _seconds = seconds;
    _velocity = velocity;
}

void ScrollMotion::startEased(Kind kind, Vec2 from, Vec2 to, float seconds)
{
    _kind = kind;
    _elapsed = 0.0;
    _seconds = seconds;
    _from = from;
    _to = to;
}

// The difference of two distances from the start, so the total does not depend on frame length:
// 100 points/s over 0.5 s covers 25 points.
Vec2 ScrollMotion::glideStep(float dt)
{
    const double before = _elapsed;
    _elapsed = std::min(_seconds, _elapsed + dt);
    const double travelled =
        decayedDistance(_elapsed, _seconds) - decayedDistance(before, _seconds);
    return _velocity * static_cast<float>(travelled);
}

Vec2 ScrollMotion::easedStep(float dt)
{
    _elapsed += dt;
    // Within the tolerance t becomes 1, so the last step lands on the target.
    const float t = isDone() ? 1.0f : static_cast<float>(_elapsed / _seconds);
    return _from + (_to - _from) * easeOut(t);
}

bool ScrollMotion::isDone() const
{
    return _elapsed >= _seconds - END_TOLERANCE_SECONDS;
}
} // namespace engine::ui
