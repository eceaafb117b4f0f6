/*
 * Builds a FadeTo whose goal is fixed at 0, so clone() needs only the duration.
 */
#include "engine/actions/FadeOut.h"

namespace engine
{
FadeOut* FadeOut::create(float duration)
{
    auto* action = new FadeOut(duration);
    action->autorelease();
    return action;
}

FadeOut::FadeOut(float duration) : FadeTo(duration, 0) {}

FadeOut* FadeOut::clone() const
{
    return create(duration());
}
} // namespace engine
