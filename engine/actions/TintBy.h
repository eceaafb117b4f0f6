#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/base/Color.h"

namespace engine
{
// Shifts the node's colour by deltas from its value at the first step; each
// component is clamp(start + round(delta · t), 0, 255).
class TintBy final : public IntervalAction
{
public:
    static TintBy* create(float duration, int deltaRed, int deltaGreen, int deltaBlue);

    [[nodiscard]] TintBy* clone() const override;
    // The same tint with the deltas negated.
    [[nodiscard]] TintBy* reverse() const;
    void start(Node* target) override;
    void update(float t) override;

private:
    TintBy(float duration, int deltaRed, int deltaGreen, int deltaBlue);

    int _deltaRed = 0;
    int _deltaGreen = 0;
    int _deltaBlue = 0;
    Rgb _start;
};
} // namespace engine
