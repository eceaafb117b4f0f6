/*
 * Eases in with a cubic that first goes negative; clones copy the inner action too.
 */
#include "engine/actions/EaseBackIn.h"

namespace engine
{
EaseBackIn* EaseBackIn::create(IntervalAction* action)
{
    if (!action)
        return nullptr;
    auto* ease = new EaseBackIn(action);
    ease->autorelease();
    return ease;
}

EaseBackIn::EaseBackIn(IntervalAction* action) : EaseAction(action) {}

EaseBackIn* EaseBackIn::clone() const
{
    return create(inner()->clone());
}

float EaseBackIn::ease(float t) const
{
    // At t = 0.5 this gives about -0.088; it turns positive near t = 0.63.
    return t * t * ((BACK_OVERSHOOT + 1.0f) * t - BACK_OVERSHOOT);
}
} // namespace engine
