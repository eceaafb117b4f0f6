#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine
{
// A 2D affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct AffineTransform
{
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static constexpr AffineTransform identity()
    {
        return {};
    }
    static AffineTransform translation(float x, float y);
    static AffineTransform scaling(float sx, float sy);
    // Clockwise degrees, in y-up space.
    static AffineTransform rotation(float degrees);

    [[nodiscard]] Vec2 apply(Vec2 p) const;
    // The axis-aligned box around the four mapped corners.
    [[nodiscard]] Rect apply(const Rect& r) const;
    // this ∘ inner: inner applies first.
    [[nodiscard]] AffineTransform concat(const AffineTransform& inner) const;
    // Identity when the map is singular.
    [[nodiscard]] AffineTransform inverse() const;
    [[nodiscard]] bool isInvertible() const;
};
} // namespace engine
