/*
 * Keeps the time itself and moves the inner action through update alone, which ends at exactly 1
 * whatever ease would round to.
 */
#include "engine/actions/EaseAction.h"

namespace engine
{
EaseAction::EaseAction(IntervalAction* inner) : IntervalAction(inner->duration()), _inner(inner) {}

void EaseAction::start(Node* target)
{
    IntervalAction::start(target);
    _inner->start(target);
}

void EaseAction::stop()
{
    if (_inner->isRunning())
        _inner->stop();
    IntervalAction::stop();
}

void EaseAction::update(float t)
{
    _inner->update(t >= 1.0f ? 1.0f : ease(t));
}
} // namespace engine
