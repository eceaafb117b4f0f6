/*
 * Sets the position afresh from the remembered start at each update, so rounding does not build up
 * over the run.
 */
#include "engine/actions/BezierBy.h"

#include "engine/scene/Node.h"

namespace engine
{
BezierBy* BezierBy::create(float duration, const BezierConfig& config)
{
    auto* action = new BezierBy(duration, config);
    action->autorelease();
    return action;
}

BezierBy::BezierBy(float duration, const BezierConfig& config)
    : IntervalAction(duration), _config(config)
{
}

BezierBy* BezierBy::clone() const
{
    return create(duration(), _config);
}

void BezierBy::start(Node* target)
{
    IntervalAction::start(target);
    _start = target->position();
}

void BezierBy::update(float t)
{
    const float u = 1.0f - t;
    // The start point's own term is missing because its offset is zero. At t = 0.5 the weights are
    // 0.375, 0.375 and 0.125.
    const Vec2 offset = _config._control1 * (3.0f * u * u * t) +
                        _config._control2 * (3.0f * u * t * t) + _config._end * (t * t * t);
    target()->setPosition(_start + offset);
}
} // namespace engine
