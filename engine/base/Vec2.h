#pragma once

#include <cmath>

namespace engine
{
// A point or offset in design points.
struct Vec2
{
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(Vec2 other) const
    {
        return {x + other.x, y + other.y};
    }
    constexpr Vec2 operator-(Vec2 other) const
    {
        return {x - other.x, y - other.y};
    }
    constexpr Vec2 operator-() const
    {
        return {-x, -y};
    }
    constexpr Vec2 operator*(float factor) const
    {
        return {x * factor, y * factor};
    }
    constexpr Vec2& operator+=(Vec2 other)
    {
        x += other.x;
        y += other.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 other)
    {
        x -= other.x;
        y -= other.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    [[nodiscard]] float length() const
    {
        return std::hypot(x, y);
    }
    [[nodiscard]] float distance(Vec2 other) const
    {
        return (*this - other).length();
    }
};

constexpr Vec2 operator*(float factor, Vec2 v)
{
    return v * factor;
}
} // namespace engine
