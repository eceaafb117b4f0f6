#include "engine/actions/Action.h"

#include <cassert>

namespace engine
{
void Action::start(Node* target)
{
    assert(!_target && "start: the action is already running");
    _target = target;
    _done = false;
}

void Action::stop()
{
    _target = nullptr;
}

bool Action::stepPart(Action& part, bool& partStarted, double& remaining)
{
    if (!partStarted)
    {
        partStarted = true;
        part.start(_target);
    }
    remaining = part.step(remaining);
    // A part's callback may have stopped this action, and with it the part.
    if (!isRunning() || !part.isDone())
        return false;
    partStarted = false;
    part.stop();
    return true;
}
} // namespace engine
