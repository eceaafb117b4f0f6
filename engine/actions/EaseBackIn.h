#pragma once

#include "engine/actions/EaseAction.h"

namespace engine
{
// Pulls back before moving: t²((s+1)t − s), s = 1.70158.
class EaseBackIn final : public EaseAction
{
public:
    static constexpr float BACK_OVERSHOOT = 1.70158f;

    static EaseBackIn* create(IntervalAction* action);

    [[nodiscard]] EaseBackIn* clone() const override;

protected:
    [[nodiscard]] float ease(float t) const override;

private:
    explicit EaseBackIn(IntervalAction* action);
};
} // namespace engine
