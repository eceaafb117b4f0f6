/*
 * Converts straight-alpha RGBA images into the premultiplied 32-bit pixels cairo draws, and makes
 * recoloured copies on demand. initWithImage builds the base surface; tintedSurface derives copies
 * from it and keeps them in a short list, which has to be emptied whenever the base changes. The
 * texture owns one cairo reference to each surface it stores and gives it back on replacement,
 * eviction or destruction. createWithImage and createPlaceholder leave the first reference to the
 * autorelease pool, so a caller keeping the texture beyond the frame must retain it.
 */
#include "engine/assets/Texture.h"

#include <cstdint>
#include <cstring>

#include <cairo.h>

#include "engine/assets/Image.h"

namespace engine
{
namespace
{
// Packs one pixel as 0xAARRGGBB with each colour scaled by alpha. Adding 127 before the division
// rounds to nearest: (200, 100, 0) at alpha 128 gives 100, 50, 0, packed as 0x80643200.
std::uint32_t premultiplied(const unsigned char* rgba)
{
    const std::uint32_t alpha = rgba[3];
    auto scale = [alpha](unsigned char channel)
    { return (static_cast<std::uint32_t>(channel) * alpha + 127) / 255; };
    return alpha << 24 | scale(rgba[0]) << 16 | scale(rgba[1]) << 8 | scale(rgba[2]);
}

cairo_surface_t* surfaceFromImage(const Image& image)
{
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width(), image.height());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    // Cairo requires a flush before its pixels are touched directly and mark_dirty afterwards, or
    // it may draw from stale contents.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* source = image.rgba().data();
    for (int y = 0; y < image.height(); ++y)
    {
        // Rows are addressed through the stride because cairo may pad them, while the source is
        // tightly packed and simply advances four bytes per pixel.
        auto* row =
            reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.width(); ++x, source += 4)
            row[x] = premultiplied(source);
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}
// Premultiplied channels scale by the tint directly, so edges stay right.
cairo_surface_t* tint(cairo_surface_t* source, Rgb color)
{
    cairo_surface_t* tinted = cairo_surface_create_similar_image(
        source, CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(source),
        cairo_image_surface_get_height(source));
    cairo_surface_flush(tinted);
    const int width = cairo_image_surface_get_width(source);
    const int height = cairo_image_surface_get_height(source);
    const int sourceStride = cairo_image_surface_get_stride(source);
    const int tintedStride = cairo_image_surface_get_stride(tinted);
    const unsigned char* from = cairo_image_surface_get_data(source);
    unsigned char* to = cairo_image_surface_get_data(tinted);
    for (int y = 0; y < height; ++y)
    {
        const auto* in =
            reinterpret_cast<const std::uint32_t*>(from + std::ptrdiff_t(y) * sourceStride);
        auto* out = reinterpret_cast<std::uint32_t*>(to + std::ptrdiff_t(y) * tintedStride);
        for (int x = 0; x < width; ++x)
        {
            const std::uint32_t pixel = in[x];
            // The division rounds down, so a channel never grows and stays within its alpha, as
            // premultiplied data requires: 100 tinted by 128 becomes 50.
            const std::uint32_t r = ((pixel >> 16) & 0xff) * color.r / 255;
            const std::uint32_t g = ((pixel >> 8) & 0xff) * color.g / 255;
            const std::uint32_t b = (pixel & 0xff) * color.b / 255;
            out[x] = (pixel & 0xff000000u) | r << 16 | g << 8 | b;
        }
    }
    cairo_surface_mark_dirty(tinted);
    return tinted;
}

// A few tints per texture cover the game's uses (pressed and disabled states).
constexpr std::size_t MAX_TINTS = 4;
} // namespace

Texture::~Texture()
{
    dropTinted();
    if (_surface != nullptr)
        cairo_surface_destroy(_surface);
}

Texture* Texture::createWithImage(const Image& image)
{
    auto* texture = new Texture();
    if (!texture->initWithImage(image))
    {
        texture->release();
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

Texture* Texture::createPlaceholder(Size size, const std::string& name)
{
    auto* texture = new Texture();
    texture->_size = size;
    texture->_name = name;
    texture->autorelease();
    return texture;
}

Texture* Texture::empty()
{
    static Texture* const texture = new Texture();
    return texture;
}

cairo_surface_t* Texture::tintedSurface(Rgb color) const
{
    if (_surface == nullptr || color == WHITE)
        return _surface;
    for (const Tinted& entry : _tinted)
        if (entry._tint == color)
            return entry._surface;
    // Evicts the oldest entry by insertion, not by last use. A fifth colour destroys the first
    // one's surface, so callers should not hold a returned pointer across later tint requests
    // without their own cairo reference.
    if (_tinted.size() >= MAX_TINTS)
    {
        cairo_surface_destroy(_tinted.front()._surface);
        _tinted.erase(_tinted.begin());
    }
    _tinted.push_back({color, tint(_surface, color)});
    return _tinted.back()._surface;
}

void Texture::dropTinted() const
{
    for (const Tinted& entry : _tinted)
        cairo_surface_destroy(entry._surface);
    _tinted.clear();
}

bool Texture::initWithImage(const Image& image)
{
    if (image.isEmpty())
        return false;
    // The new surface is built before anything old is dropped, so a failure leaves the texture as
    // it was.
    cairo_surface_t* surface = surfaceFromImage(image);
    if (surface == nullptr)
        return false;
    dropTinted();
    if (_surface != nullptr)
        cairo_surface_destroy(_surface);
    _surface = surface;
    _size = Size(static_cast<float>(image.width()), static_cast<float>(image.height()));
    _name.clear();
    return true;
}
} // namespace engine
