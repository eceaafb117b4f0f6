/*
 * A float rectangle stored as corner and extent, with the far edges and centre computed on each
 * call. Sizes are not normalised: a negative width puts maxX below minX, and containsPoint then
 * fails for every point.
 */
#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine
{
// An axis-aligned rectangle: origin at its lower-left corner, y up.
struct Rect
{
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 corner, Size extent) : origin(corner), size(extent) {}

    [[nodiscard]] constexpr float minX() const
    {
        return origin.x;
    }
    [[nodiscard]] constexpr float maxX() const
    {
        return origin.x + size.width;
    }
    [[nodiscard]] constexpr float midX() const
    {
        return origin.x + size.width * 0.5f;
    }
    [[nodiscard]] constexpr float minY() const
    {
        return origin.y;
    }
    [[nodiscard]] constexpr float maxY() const
    {
        return origin.y + size.height;
    }
    [[nodiscard]] constexpr float midY() const
    {
        return origin.y + size.height * 0.5f;
    }

    // Edges count as inside.
    [[nodiscard]] constexpr bool containsPoint(Vec2 p) const
    {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    [[nodiscard]] constexpr bool intersectsRect(const Rect& other) const
    {
        // Tests for a gap on either axis and negates it. Touching edges count as overlap: (0, 0,
        // 10, 10) meets (10, 0, 5, 5) because 10 < 10 is false.
        return !(maxX() < other.minX() || other.maxX() < minX() || maxY() < other.minY() ||
                 other.maxY() < minY());
    }
    // Compares floats exactly, without a tolerance.
    constexpr bool operator==(const Rect&) const = default;
};
} // namespace engine
