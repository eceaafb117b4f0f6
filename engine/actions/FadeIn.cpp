/*
 * Builds a FadeTo whose goal is fixed at 255, so clone() needs only the duration.
 */
#include "engine/actions/FadeIn.h"

namespace engine
{
FadeIn* FadeIn::create(float duration)
{
    auto* action = new FadeIn(duration);
    action->autorelease();
    return action;
}

FadeIn::FadeIn(float duration) : FadeTo(duration, 255) {}

FadeIn* FadeIn::clone() const
{
    return create(duration());
}
} // namespace engine
