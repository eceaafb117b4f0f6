#pragma once

#include <cstdint>

#include "engine/actions/IntervalAction.h"

namespace engine
{
// Moves the node's own opacity from its value at the first step to a goal,
// rounded to the nearest byte. FadeIn and FadeOut are its two uses.
class FadeTo : public IntervalAction
{
public:
    static FadeTo* create(float duration, std::uint8_t opacity);

    [[nodiscard]] FadeTo* clone() const override;
    void start(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(float duration, std::uint8_t opacity);

private:
    std::uint8_t _goal = 255;
    std::uint8_t _start = 255;
};
} // namespace engine
