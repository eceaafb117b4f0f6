/*
 * Plain 8-bit colour values, with and without alpha, usable in constant expressions. Both default
 * to white, which as a tint leaves pixels unchanged.
 */
#pragma once

#include <cstdint>

namespace engine
{
// Colour bytes; opacity travels separately on nodes, 0-255.
struct Rgb
{
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Rgb&) const = default;
};

struct Rgba
{
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    // Has to be spelled out because the other constructors suppress the implicit one; it gives
    // opaque white.
    constexpr Rgba() = default;
    constexpr Rgba(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                   std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha)
    {
    }
    // Explicit, so an Rgb never turns into an opaque Rgba unnoticed.
    constexpr explicit Rgba(Rgb rgb, std::uint8_t alpha = 255)
        : r(rgb.r), g(rgb.g), b(rgb.b), a(alpha)
    {
    }
    [[nodiscard]] constexpr Rgb rgb() const
    {
        return {r, g, b};
    }
    constexpr bool operator==(const Rgba&) const = default;
};

namespace colors
{
// Also brought into the engine namespace below, so both WHITE and colors::WHITE work.
inline constexpr Rgb WHITE{255, 255, 255};
inline constexpr Rgb BLACK{0, 0, 0};
inline constexpr Rgb RED{255, 0, 0};
inline constexpr Rgb YELLOW{255, 255, 0};
inline constexpr Rgb ORANGE{255, 127, 0};
inline constexpr Rgb GREEN{0, 255, 0};
} // namespace colors

using colors::BLACK;
using colors::GREEN;
using colors::ORANGE;
using colors::RED;
using colors::WHITE;
using colors::YELLOW;
} // namespace engine
