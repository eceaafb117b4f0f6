#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/base/Vec2.h"

namespace engine
{
// Moves the node in a straight line from where it is at the first step to p.
class MoveTo final : public IntervalAction
{
public:
    static MoveTo* create(float duration, Vec2 destination);

    [[nodiscard]] MoveTo* clone() const override;
    void start(Node* target) override;
    void update(float t) override;

private:
    MoveTo(float duration, Vec2 destination);

    Vec2 _destination;
    Vec2 _start;
};
} // namespace engine
