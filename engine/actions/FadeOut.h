#pragma once

#include "engine/actions/FadeTo.h"

namespace engine
{
// Fades the node out, to opacity 0. With duration 0 it is at once.
class FadeOut final : public FadeTo
{
public:
    static FadeOut* create(float duration);

    [[nodiscard]] FadeOut* clone() const override;

private:
    explicit FadeOut(float duration);
};
} // namespace engine
