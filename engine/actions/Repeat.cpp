/*
 * Runs one inner action a fixed number of times, with _cycle counting completed runs and
 * _innerStarted telling stop() whether a run is open.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>

#include "engine/base/RefPtr.h"

namespace engine
{
Repeat* Repeat::create(Action* action, int times)
{
    if (!action)
        return nullptr;
    auto* repeat = new Repeat(action, times);
    repeat->autorelease();
    return repeat;
}

Repeat::Repeat(Action* action, int times)
    : CompositeAction(action->duration() * static_cast<float>(std::max(0, times)), {action}),
      _times(std::max(0, times))
{
}

Repeat* Repeat::clone() const
{
    return create(inner().clone(), _times);
}

void Repeat::start(Node* target)
{
    CompositeAction::start(target);
    _cycle = 0;
    _innerStarted = false;
}

double Repeat::step(double dt)
{
    const RefPtr<Repeat> hold(this);
    double remaining = dt;
    // With an inner action of 0.3, a step of 0.7 completes two cycles and gives 0.1 to the third.
    while (_cycle < _times)
    {
        // False ends the step without counting the cycle.
        if (!stepPart(inner(), _innerStarted, remaining))
            return 0.0;
        ++_cycle;
    }
    finish();
    return remaining;
}

void Repeat::stop()
{
    if (_innerStarted)
        inner().stop();
    _innerStarted = false;
    CompositeAction::stop();
}
} // namespace engine
