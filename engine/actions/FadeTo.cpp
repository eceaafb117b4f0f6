/*
 * Interpolates between the opacity captured in start() and the goal; a clone gets only the goal
 * and captures its own start value.
 */
#include "engine/actions/FadeTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine
{
FadeTo* FadeTo::create(float duration, std::uint8_t opacity)
{
    auto* action = new FadeTo(duration, opacity);
    action->autorelease();
    return action;
}

FadeTo::FadeTo(float duration, std::uint8_t opacity) : IntervalAction(duration), _goal(opacity) {}

FadeTo* FadeTo::clone() const
{
    return create(duration(), _goal);
}

void FadeTo::start(Node* target)
{
    IntervalAction::start(target);
    _start = target->opacity();
}

void FadeTo::update(float t)
{
    // From 200 to a goal of 0, t = 0.25 gives 150.
    const float value = static_cast<float>(_start) + (static_cast<float>(_goal) - _start) * t;
    target()->setOpacity(static_cast<std::uint8_t>(std::lround(value)));
}
} // namespace engine
