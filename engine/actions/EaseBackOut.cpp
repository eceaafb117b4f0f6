/*
 * Eases out with a cubic that passes 1 and returns; a null inner action gives null.
 */
#include "engine/actions/EaseBackOut.h"

namespace engine
{
EaseBackOut* EaseBackOut::create(IntervalAction* action)
{
    if (!action)
        return nullptr;
    auto* ease = new EaseBackOut(action);
    ease->autorelease();
    return ease;
}

EaseBackOut::EaseBackOut(IntervalAction* action) : EaseAction(action) {}

EaseBackOut* EaseBackOut::clone() const
{
    return create(inner()->clone());
}

float EaseBackOut::ease(float t) const
{
    // Runs from -1 to 0; at t = 0.5 the result is about 1.088.
    const float u = t - 1.0f;
    return u * u * ((BACK_OVERSHOOT + 1.0f) * u + BACK_OVERSHOOT) + 1.0f;
}
} // namespace engine
