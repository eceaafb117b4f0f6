/*
 * Restarts one inner action cycle after cycle and never calls finish() itself, so it ends only
 * through stop().
 */
#include "engine/actions/RepeatForever.h"

namespace engine
{
RepeatForever* RepeatForever::create(Action* action)
{
    if (!action)
        return nullptr;
    auto* repeat = new RepeatForever(action);
    repeat->autorelease();
    return repeat;
}

RepeatForever::RepeatForever(Action* action) : _inner(action) {}

RepeatForever* RepeatForever::clone() const
{
    return create(_inner->clone());
}

void RepeatForever::start(Node* target)
{
    Action::start(target);
    _innerStarted = false;
}

double RepeatForever::step(double dt)
{
    // Keeps this object alive while the inner action runs code that may release it.
    const RefPtr<RepeatForever> hold(this);
    const bool zeroLength = _inner->duration() <= TIME_EPSILON_SECONDS;
    double remaining = dt;
    // With an inner action of 0.5, a step of 1.2 completes two cycles and gives 0.2 to the third.
    while (stepPart(*_inner, _innerStarted, remaining))
    {
        // Without this a cycle that takes no time would never let the step end.
        if (zeroLength)
            return 0.0;
    }
    return 0.0;
}

void RepeatForever::stop()
{
    if (_innerStarted)
        _inner->stop();
    _innerStarted = false;
    Action::stop();
}
} // namespace engine
