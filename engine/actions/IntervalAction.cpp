/*
 * Accumulates step time, turns it into progress for update() and returns what the action did not
 * use.
 */
#include "engine/actions/IntervalAction.h"

#include <algorithm>

namespace engine
{
IntervalAction::IntervalAction(float duration) : _duration(std::max(0.0f, duration)) {}

void IntervalAction::start(Node* target)
{
    Action::start(target);
    _elapsed = 0.0;
}

double IntervalAction::step(double dt)
{
    _elapsed += dt;
    // Testing for the end first keeps a zero duration away from the division below.
    if (_elapsed >= _duration - TIME_EPSILON_SECONDS)
    {
        update(1.0f);
        finish();
        // Ending within the tolerance would otherwise give a negative leftover.
        return std::max(0.0, _elapsed - _duration);
    }
    update(static_cast<float>(std::clamp(_elapsed / _duration, 0.0, 1.0)));
    return 0.0;
}

void InstantAction::update(float t)
{
    if (t >= 1.0f)
        execute();
}
} // namespace engine
