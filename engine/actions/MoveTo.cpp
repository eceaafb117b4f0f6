/*
 * Interpolates between the position captured in start() and a fixed destination, which is all that
 * clone() carries over.
 */
#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine
{
MoveTo* MoveTo::create(float duration, Vec2 destination)
{
    auto* action = new MoveTo(duration, destination);
    action->autorelease();
    return action;
}

MoveTo::MoveTo(float duration, Vec2 destination)
    : IntervalAction(duration), _destination(destination)
{
}

MoveTo* MoveTo::clone() const
{
    return create(duration(), _destination);
}

void MoveTo::start(Node* target)
{
    IntervalAction::start(target);
    _start = target->position();
}

void MoveTo::update(float t)
{
    // From x = 10 to x = 30, t = 0.5 gives x = 20.
    target()->setPosition(_start + (_destination - _start) * t);
}
} // namespace engine
