#pragma once

#include "engine/actions/EaseAction.h"

namespace engine
{
// t′ = t^(1/rate): fast at first, slowing to the end. A rate of 0 is linear.
class EaseOut final : public EaseAction
{
public:
    static EaseOut* create(IntervalAction* action, float rate);

    [[nodiscard]] EaseOut* clone() const override;

protected:
    [[nodiscard]] float ease(float t) const override;

private:
    EaseOut(IntervalAction* action, float rate);

    float _rate = 1.0f;
};
} // namespace engine
