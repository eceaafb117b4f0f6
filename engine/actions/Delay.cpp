/*
 * Leaves all timekeeping to IntervalAction, so update has nothing to do, whatever progress it is
 * given.
 */
#include "engine/actions/Delay.h"

namespace engine
{
Delay* Delay::create(float duration)
{
    auto* action = new Delay(duration);
    action->autorelease();
    return action;
}

Delay::Delay(float duration) : IntervalAction(duration) {}

Delay* Delay::clone() const
{
    return create(duration());
}

void Delay::update([[maybe_unused]] float t) {}
} // namespace engine
