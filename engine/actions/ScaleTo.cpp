/*
 * Interpolates the two scale axes separately, from values captured in start() to fixed end values;
 * the single-scale create() uses one end value for both.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine
{
ScaleTo* ScaleTo::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    auto* action = new ScaleTo(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

ScaleTo::ScaleTo(float duration, float scaleX, float scaleY)
    : IntervalAction(duration), _endX(scaleX), _endY(scaleY)
{
}

ScaleTo* ScaleTo::clone() const
{
    return create(duration(), _endX, _endY);
}

void ScaleTo::start(Node* target)
{
    IntervalAction::start(target);
    _startX = target->scaleX();
    _startY = target->scaleY();
}

void ScaleTo::update(float t)
{
    // From 1 to 3, t = 0.25 gives 1.5; at t = 0 the axis keeps its captured value.
    target()->setScaleX(_startX + (_endX - _startX) * t);
    target()->setScaleY(_startY + (_endY - _startY) * t);
}
} // namespace engine
