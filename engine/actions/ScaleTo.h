#pragma once

#include "engine/actions/IntervalAction.h"

namespace engine
{
// Scales each axis linearly from its value at the first step.
class ScaleTo final : public IntervalAction
{
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    [[nodiscard]] ScaleTo* clone() const override;
    void start(Node* target) override;
    void update(float t) override;

private:
    ScaleTo(float duration, float scaleX, float scaleY);

    float _endX = 1.0f;
    float _endY = 1.0f;
    float _startX = 1.0f;
    float _startY = 1.0f;
};
} // namespace engine
