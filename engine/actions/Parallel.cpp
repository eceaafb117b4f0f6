/*
 * Steps all unfinished parts with the same dt and completes when none is left. The _running flags,
 * one per part, record which parts still need stepping and stopping. They are set in start() and
 * cleared as parts finish or in stop().
 */
#include "engine/actions/Parallel.h"

#include <algorithm>

#include "engine/base/RefPtr.h"

namespace engine
{
namespace
{
float longestDuration(const std::vector<Action*>& actions)
{
    float longest = 0.0f;
    for (const Action* action : actions)
        longest = std::max(longest, action->duration());
    return longest;
}
} // namespace

Parallel* Parallel::create(const std::vector<Action*>& actions)
{
    auto* parallel = new Parallel(untilNull(actions));
    parallel->autorelease();
    return parallel;
}

Parallel::Parallel(const std::vector<Action*>& actions)
    : CompositeAction(longestDuration(actions), actions)
{
}

Parallel* Parallel::clone() const
{
    return create(clonedParts());
}

void Parallel::start(Node* target)
{
    CompositeAction::start(target);
    _running.assign(parts().size(), true);
    for (Action* part : parts())
        part->start(target);
}

double Parallel::step(double dt)
{
    // Keeps this object alive if a part's work releases the last other reference to it.
    const RefPtr<Parallel> hold(this);
    // What is left of dt once the last part completes: the smallest leftover.
    double leftover = dt;
    // With no parts this stays true, so the action finishes at its first step and returns all of
    // dt.
    bool allDone = true;
    for (std::size_t i = 0; i < parts().size(); ++i)
    {
        if (!_running[i])
            continue;
        Action* part = parts()[i];
        const double partLeftover = part->step(dt);
        // The part may have caused this action to stop, and stop() has then already dealt with the
        // other parts.
        if (!isRunning())
            return 0.0;
        if (!part->isDone())
        {
            allDone = false;
            continue;
        }
        // Parts leaving 0.3 and 0.1 give 0.1, the time after the later one ended.
        leftover = std::min(leftover, partLeftover);
        // Cleared before the part's stop(), so a nested Parallel::stop() does not stop it again.
        _running[i] = false;
        part->stop();
    }
    if (!allDone)
        return 0.0;
    finish();
    return leftover;
}

void Parallel::stop()
{
    // _running is empty until start(), hence the second bound.
    for (std::size_t i = 0; i < parts().size() && i < _running.size(); ++i)
        if (_running[i])
            parts()[i]->stop();
    _running.assign(parts().size(), false);
    CompositeAction::stop();
}
} // namespace engine
