/*
 * Builds, combines, applies and inverts 2D affine maps held as six floats. The factories give
 * simple maps, concat chains them from the inside out, and inverse undoes the result.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine
{
AffineTransform AffineTransform::translation(float x, float y)
{
    return {1.0f, 0.0f, 0.0f, 1.0f, x, y};
}

AffineTransform AffineTransform::scaling(float sx, float sy)
{
    return {sx, 0.0f, 0.0f, sy, 0.0f, 0.0f};
}

AffineTransform AffineTransform::rotation(float degrees)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    const auto cosine = static_cast<float>(std::cos(radians));
    const auto sine = static_cast<float>(std::sin(radians));
    // The signs make positive angles clockwise with y up: at 90 degrees, (1, 0) maps to about (0,
    // -1).
    return {cosine, -sine, sine, cosine, 0.0f, 0.0f};
}

Vec2 AffineTransform::apply(Vec2 p) const
{
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

Rect AffineTransform::apply(const Rect& r) const
{
    // All four corners are needed since rotation or a negative scale can make any of them the
    // extreme. A unit square at the origin turned by 45 degrees gets a box about 1.414 wide and
    // high.
    const Vec2 corners[] = {apply(Vec2(r.minX(), r.minY())), apply(Vec2(r.maxX(), r.minY())),
                            apply(Vec2(r.minX(), r.maxY())), apply(Vec2(r.maxX(), r.maxY()))};
    float minX = corners[0].x;
    float maxX = corners[0].x;
    float minY = corners[0].y;
    float maxY = corners[0].y;
    for (const Vec2& corner : corners)
    {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::concat(const AffineTransform& inner) const
{
    // Order matters: translation(10, 0).concat(scaling(2, 2)) sends (3, 0) to 6 and then to 16.
    return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

bool AffineTransform::isInvertible() const
{
    // Exact comparison without a tolerance, so a scale of 0.001 on both axes still counts as
    // invertible.
    return a * d - b * c != 0.0f;
}

AffineTransform AffineTransform::inverse() const
{
    // Double precision keeps worldToLocal(localToWorld(p)) within float noise.
    const double det = static_cast<double>(a) * d - static_cast<double>(b) * c;
    if (det == 0.0)
        return identity();
    const double inv = 1.0 / det;
    // The translation is carried back through the inverted matrix. For x' = 2x + 10 and y' = 2y,
    // det is 4 and tx becomes -20 / 4 = -5, so 16 maps back to 3.
    return {static_cast<float>(d * inv),
            static_cast<float>(-b * inv),
            static_cast<float>(-c * inv),
            static_cast<float>(a * inv),
            static_cast<float>((static_cast<double>(c) * ty - static_cast<double>(d) * tx) * inv),
            static_cast<float>((static_cast<double>(b) * tx - static_cast<double>(a) * ty) * inv)};
}
} // namespace engine
