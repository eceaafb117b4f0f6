#pragma once

#include "engine/actions/FadeTo.h"

namespace engine
{
// Fades the node in, to opacity 255. With duration 0 it is at once.
class FadeIn final : public FadeTo
{
public:
    static FadeIn* create(float duration);

    [[nodiscard]] FadeIn* clone() const override;

private:
    explicit FadeIn(float duration);
};
} // namespace engine
