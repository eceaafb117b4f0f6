#pragma once

#include "engine/actions/EaseAction.h"

namespace engine
{
// Overshoots the end and settles: (t−1)²((s+1)(t−1) + s) + 1, s = 1.70158.
class EaseBackOut final : public EaseAction
{
public:
    static constexpr float BACK_OVERSHOOT = 1.70158f;

    static EaseBackOut* create(IntervalAction* action);

    [[nodiscard]] EaseBackOut* clone() const override;

protected:
    [[nodiscard]] float ease(float t) const override;

private:
    explicit EaseBackOut(IntervalAction* action);
};
} // namespace engine
