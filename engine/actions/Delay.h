#pragma once

#include "engine/actions/IntervalAction.h"

namespace engine
{
// Waits its duration; a delay of 0 completes at its first step.
class Delay final : public IntervalAction
{
public:
    static Delay* create(float duration);

    [[nodiscard]] Delay* clone() const override;
    void update(float t) override;

private:
    explicit Delay(float duration);
};
} // namespace engine
