/*
 * Wraps an interval action and bends its progress with a power curve; clone() copies the wrapped
 * action as well.
 */
#include "engine/actions/EaseOut.h"

#include <cmath>

namespace engine
{
EaseOut* EaseOut::create(IntervalAction* action, float rate)
{
    if (!action)
        return nullptr;
    auto* ease = new EaseOut(action, rate);
    ease->autorelease();
    return ease;
}

EaseOut::EaseOut(IntervalAction* action, float rate) : EaseAction(action), _rate(rate) {}

EaseOut* EaseOut::clone() const
{
    return create(inner()->clone(), _rate);
}

float EaseOut::ease(float t) const
{
    // With rate 2, t = 0.25 becomes 0.5; the zero test avoids a division by zero.
    return _rate == 0.0f ? t : std::pow(t, 1.0f / _rate);
}
} // namespace engine
