#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/base/Vec2.h"

namespace engine
{
// Moves the node by delta from where it is at the first step.
class MoveBy final : public IntervalAction
{
public:
    static MoveBy* create(float duration, Vec2 delta);

    [[nodiscard]] MoveBy* clone() const override;
    void start(Node* target) override;
    void update(float t) override;

private:
    MoveBy(float duration, Vec2 delta);

    Vec2 _delta;
    Vec2 _start;
};
} // namespace engine
