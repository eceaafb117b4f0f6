#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/base/Vec2.h"

namespace engine
{
// Control points and end point, relative to the node's position at the first step.
struct BezierConfig
{
    Vec2 _control1;
    Vec2 _control2;
    Vec2 _end;
};

// Moves the node along a cubic Bézier curve.
class BezierBy final : public IntervalAction
{
public:
    static BezierBy* create(float duration, const BezierConfig& config);

    [[nodiscard]] BezierBy* clone() const override;
    void start(Node* target) override;
    void update(float t) override;

private:
    BezierBy(float duration, const BezierConfig& config);

    BezierConfig _config;
    Vec2 _start;
};
} // namespace engine
