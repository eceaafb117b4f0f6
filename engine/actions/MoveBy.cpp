/*
 * Offsets the target from the position captured in start().
 */
#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine
{
MoveBy* MoveBy::create(float duration, Vec2 delta)
{
    auto* action = new MoveBy(duration, delta);
    action->autorelease();
    return action;
}

MoveBy::MoveBy(float duration, Vec2 delta) : IntervalAction(duration), _delta(delta) {}

MoveBy* MoveBy::clone() const
{
    return create(duration(), _delta);
}

void MoveBy::start(Node* target)
{
    IntervalAction::start(target);
    _start = target->position();
}

void MoveBy::update(float t)
{
    // Working from the captured start, not the current position, keeps rounding errors from
    // building up, but overwrites moves made by others meanwhile.
    target()->setPosition(_start + _delta * t);
}
} // namespace engine
